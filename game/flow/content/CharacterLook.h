#pragma once
// CharacterLook: how the renderer draws one character view: a figure shape, its colours and the
// category's symbol (a Font Awesome glyph, so no player needs to tell colours apart). Looks are
// content (the shop's skins); a CharacterTemplate names its look by "<skin>/<Category>", e.g.
// "classic/Group3". Plain values; the CharacterLookLibrary owns them.

#include <glm/glm.hpp>
#include <map>
#include <string>

namespace Halvex::Core {

enum class FigureShape {
    Stickman,  // round head, capsule body, thin limbs
    Blob,      // one soft round body with eyes
    Block,     // a boxy robot
    Animal,    // a round body with ears and a snout
};

const char* ToString(FigureShape shape);
bool FigureShapeFromName(const std::string& name, FigureShape& out);

struct CharacterLook {
    FigureShape Shape = FigureShape::Stickman;
    glm::vec3 Body{0.8f};    // main colour, sRGB-encoded 0 … 1 (as written "#RRGGBB" in content)
    glm::vec3 Accent{0.2f};  // head, limbs or trim
    std::string Symbol;      // symbol name for people ("star", "heart", …)
    uint32_t Glyph = 0;      // its Font Awesome code point, drawn on the chest
    float Scale = 1;         // overall size (a fat character's view is drawn 1.6 wide on top of this)
};

class CharacterLookLibrary {
public:
    void Add(const std::string& name, CharacterLook look) { _looks[name] = look; }
    const CharacterLook* Find(const std::string& name) const {
        auto it = _looks.find(name);
        return it == _looks.end() ? nullptr : &it->second;
    }
    const std::map<std::string, CharacterLook>& Looks() const { return _looks; }

private:
    std::map<std::string, CharacterLook> _looks;
};

}  // namespace Halvex::Core
