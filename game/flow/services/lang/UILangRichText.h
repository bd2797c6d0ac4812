#pragma once
// UILangRichText: fills the text label on its node with the localiser's text for its key, and again on every
// language change. Its texts may carry "<color=#RRGGBBAA>" spans, which a language
// file writes double-escaped ("&amp;lt;color=…&amp;gt;").
// A component on the node of an Engine::UI::Text, owned by that node.

#include "engine/core/Object.h"
#include "game/flow/services/lang/detail/UILangComponent.h"

namespace Engine::UI {
class Text;
}

namespace Halvex::FrameworkUI {
class UIFieldReader;
}

namespace Halvex::Lang {

class UILangRichText : public detail::UILangComponent {
public:
    static void BindFields(UILangRichText& self, FrameworkUI::UIFieldReader& field);

    Engine::UI::Text* GetTextWidget() const { return _text.Get(); }

protected:
    const char* ClassName() const override { return "UILangRichText"; }
    bool TakeWidget() override;
    void Apply(const Localizer& localizer) override;

private:
    Engine::Ref<Engine::UI::Text> _text;  // the node's
};

}  // namespace Halvex::Lang
