/*
 * Parses a JSON object into a Sprite, one optional member at a time; an absent member leaves the
 * Sprite's own default. Faults found here carry the file's name, so that GetSprite can log which
 * resource is damaged.
 */
#include "game/flow/services/lang/detail/LangSpriteReader.h"

#include <nlohmann/json.hpp>

#include "game/flow/content/ContentError.h"
#include "game/flow/content/detail/JsonCursor.h"
#include "game/ui/framework/UIEnumNames.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::Lang::detail {

using Core::detail::JsonCursor;

Engine::UI::Sprite ReadLangSprite(const std::string& text, const std::string& file) {
    // With exceptions switched off, a syntax error gives a discarded value, which the next line
    // turns into a ContentError, the type GetSprite catches.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) throw Core::ContentError(file, "", "not a JSON document");
    JsonCursor sprite(document, file);
    sprite.RequireObject();
    Engine::UI::Sprite out;
    if (auto shape = sprite.OptionalMember("shape")) {
        const std::string name = shape->AsString();
        bool found = false;
        for (auto& [n, v] : FrameworkUI::UIEnumNames<Engine::UI::ShapeKind>::Values)
            if (n == name) out.Shape = v, found = true;
        if (!found) shape->Fail("unknown shape " + Core::ContentError::Quote(name));
    }
    auto number = [&](const char* name, float& field) {
        if (auto v = sprite.OptionalMember(name)) field = v->AsFloat();
    };
    number("cornerRadius", out.CornerRadius);
    number("borderWidth", out.BorderWidth);
    number("thickness", out.Thickness);
    number("innerRatio", out.InnerRatio);
    number("softness", out.Softness);
    if (auto v = sprite.OptionalMember("points")) out.Points = v->AsInt();
    if (auto v = sprite.OptionalMember("borderColor"))
        out.BorderColor = FrameworkUI::UIFieldReader::ParseColor(*v);
    if (auto v = sprite.OptionalMember("icon")) {
        std::string icon = v->AsString();
        // The prefix is optional: "U+F005" and "F005" both give the digits "F005", read below as
        // 0xF005 = 61445.
        std::string digits = icon.rfind("U+", 0) == 0 ? icon.substr(2) : icon;
        // Six hex digits at most keep the value within 0xFFFFFF, so stoul cannot go out of range.
        // Other characters are refused beforehand because stoul would stop at them silently and
        // read "F0 5" as 0xF0.
        if (digits.empty() || digits.size() > 6 ||
            digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            v->Fail("the icon " + Core::ContentError::Quote(icon) +
                    " is not a code point; write it as \"U+F005\"");
        out.IconCodePoint = static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
        // Set after "shape" has been read, so an icon overrides a shape named in the same object.
        out.Shape = Engine::UI::ShapeKind::Icon;
    }
    return out;
}

}  // namespace Halvex::Lang::detail
