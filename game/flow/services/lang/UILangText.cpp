/*
 * Puts the localised text for the component's key into the Text of its node.
 */
#include "game/flow/services/lang/UILangText.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/flow/services/lang/Localizer.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::Lang {

void UILangText::BindFields(UILangText& self, FrameworkUI::UIFieldReader& field) {
    field.RequireOnNode<Engine::UI::Text>("it fills the Text on its node");
    field("key", self._key);
}

bool UILangText::TakeWidget() {
    _text = GetNode().GetComponent<Engine::UI::Text>();
    // False makes the base class's UpdateLang return early, so Apply is not called for a node
    // without a Text.
    return static_cast<bool>(_text);
}

void UILangText::Apply(const Localizer& localizer) {
    if (Engine::UI::Text* widget = _text.Get()) widget->SetText(localizer.GetText(_key));
}

}  // namespace Halvex::Lang
