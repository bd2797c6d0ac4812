#pragma once
// ArmedLevelLabel: the text of a fighter's level plate. The renderer draws it facing the camera,
// so it stays readable while the fighter turns. A component on the plate's node (a child of the
// character's node), owned by it.

#include <string>

#include "engine/core/Component.h"

namespace Halvex::Core {

class ArmedLevelLabel : public Engine::Component {
public:
    // Where the label floats over the character's feet.
    static constexpr float kHeight = 1.68f;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

private:
    std::string _text;
};

}  // namespace Halvex::Core
