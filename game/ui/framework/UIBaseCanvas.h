#pragma once
// UIBaseCanvas: one layer of screens (menu, gameplay, level completed…). It owns the views below
// its node: showing or hiding the canvas shows or hides each of them, and its node is active while
// any of its views is showing or shown, switched off when the last one finishes hiding. Game
// canvases derive from it. A component on the canvas node, owned by that node; it refers to its
// manager, views, root and canvas by weak handles.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Canvas;
class RectTransform;
}  // namespace Engine::UI

namespace Halvex::FrameworkUI {

class UIBaseManager;
class UIBaseView;
class UIFieldReader;

class UIBaseCanvas : public Engine::Component {
public:
    static void BindFields(UIBaseCanvas& self, UIFieldReader& field);

    // Called once by the manager: finds "Root", collects and initialises the views.
    virtual void Initialize(UIBaseManager& manager);
    // Show or hide every view, in tree order.
    virtual void Show();
    virtual void Hide();

    // True when no view of the canvas is Displayed.
    bool IsEveryoneHidden() const;

    UIBaseManager* BaseManager() const;
    const std::vector<Engine::Ref<UIBaseView>>& Views() const { return _views; }
    // The direct child named exactly "Root" (the safe-area fitted part of the screen), or none.
    Engine::UI::RectTransform* Root() const;
    // The canvas widget on this node, looked up again while there is none.
    Engine::UI::Canvas* GetCanvas() const;

private:
    Engine::Ref<UIBaseManager> _uiManager;
    std::vector<Engine::Ref<UIBaseView>> _views;
    Engine::Ref<Engine::UI::RectTransform> _root;
    mutable Engine::Ref<Engine::UI::Canvas> _canvas;
    std::vector<Engine::Subscription> _viewSubscriptions;
};

}  // namespace Halvex::FrameworkUI
