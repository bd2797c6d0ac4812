/*
 * Keeps the Text on its own node reading the same as another Text: the copy is made at creation
 * and tried again late in each frame, so a label set during Update is matched in that frame.
 */
#include "game/ui/framework/UILabelShadow.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI {

void UILabelShadow::BindFields(UILabelShadow& self, UIFieldReader& field) {
    field.RequireOnNode<Engine::UI::Text>("it repeats its label on the Text on its node");
    field("label", self._label);
}

void UILabelShadow::OnCreated() {
    // Start may run this after a loader already has, so a widget found earlier is kept.
    if (!_shadow) _shadow = GetNode().GetComponent<Engine::UI::Text>();
    Follow();
}

void UILabelShadow::Start() {
    OnCreated();
}

void UILabelShadow::LateUpdate() {
    Follow();
}

void UILabelShadow::Follow() {
    Engine::UI::Text* label = _label.Get();
    Engine::UI::Text* shadow = _shadow.Get();
    // SetText would redo the shadow's layout; only a change is copied.
    if (label && shadow && shadow->GetText() != label->GetText()) shadow->SetText(label->GetText());
}

}  // namespace Halvex::FrameworkUI
