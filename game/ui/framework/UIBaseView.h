#pragma once
// UIBaseView: a panel or popup that is shown and hidden, through the transition on its node when it
// has one (instantly without). States: hidden (node inactive), showing, shown, hiding (node still
// active until the hiding transition completes). Displayed is true from the start of showing to the
// start of hiding. Neither Show nor Hide checks the current state: a second Show replays the
// showing steps (the running transition carries on). Game views derive from it and do their set-up
// and clean-up when the view's node becomes active and inactive. A component on the view's node,
// owned by that node; canvas, rect and transition are weak handles.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class RectTransform;
}

namespace Halvex::FrameworkUI {

class UIBaseCanvas;
class UIBaseManager;
class UIFieldReader;
class UIViewTransition;

class UIBaseView : public Engine::Component {
public:
    using ViewEvent = Engine::Event<UIBaseView*>;  // the sender; the arguments are empty

    static void BindFields(UIBaseView& self, UIFieldReader& field);

    ViewEvent OnStartShowingEvent;
    ViewEvent OnEndShowingEvent;
    ViewEvent OnStartHidingEvent;
    ViewEvent OnEndHidingEvent;

    // True from the start of showing until the start of hiding.
    bool Displayed = false;

    // Called once by the owning canvas.
    virtual void Initialize(UIBaseCanvas& canvas);
    virtual void Show();
    virtual void Hide();

    Engine::UI::RectTransform* RectTr() const;
    UIBaseCanvas* BaseCanvas() const;
    UIBaseManager* BaseManager() const;
    UIViewTransition* Transition() const;

protected:
    // Activates the node, then raises OnStartShowingEvent (which activates the canvas node).
    virtual void OnStartShowing();
    virtual void OnEndShowing();
    virtual void OnStartHiding();
    // Deactivates the node, then raises OnEndHidingEvent.
    virtual void OnEndHiding();

private:
    Engine::Ref<Engine::UI::RectTransform> _rectTr;
    Engine::Ref<UIBaseCanvas> _uiBaseCanvas;
    Engine::Ref<UIViewTransition> _transition;
};

}  // namespace Halvex::FrameworkUI
