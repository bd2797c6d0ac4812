#pragma once
// UIPopupView: a view made of a Background (its first child: the dark veil) and a Content (its
// second child: the card); further children are ignored. A screen asset that gives a popup fewer
// than two children is refused at load. Game popups derive from it. A component on the popup's
// node, owned by that node.

#include "game/ui/framework/UIBaseView.h"

namespace Halvex::FrameworkUI {

class UIPopupView : public UIBaseView {
public:
    static void BindFields(UIPopupView& self, UIFieldReader& field);

    void Initialize(UIBaseCanvas& canvas) override;
    Engine::UI::RectTransform* Background() const;
    Engine::UI::RectTransform* Content() const;

private:
    Engine::Ref<Engine::UI::RectTransform> _background;
    Engine::Ref<Engine::UI::RectTransform> _content;
};

}  // namespace Halvex::FrameworkUI
