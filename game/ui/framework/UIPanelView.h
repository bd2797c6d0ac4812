#pragma once
// UIPanelView: a view whose animated content is its own rect. Game panels derive from it. A
// component on the panel's node, owned by that node.

#include "game/ui/framework/UIBaseView.h"

namespace Halvex::FrameworkUI {

class UIPanelView : public UIBaseView {
public:
    static void BindFields(UIPanelView& self, UIFieldReader& field);

    void Initialize(UIBaseCanvas& canvas) override;
    Engine::UI::RectTransform* Content() const;

private:
    Engine::Ref<Engine::UI::RectTransform> _content;
};

}  // namespace Halvex::FrameworkUI
