#pragma once
// UIDuelCountdownView: "3", "2", "1", "GO!", each popping in from twice its size, then the match
// starts and the countdown closes. It runs once each time the view opens (once per duel scene). A
// component on the panel's node, owned by that node; its sequence dies with the text.

#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/framework/UIPanelView.h"

namespace Engine {
class Container;
namespace UI {
class Text;
}
}  // namespace Engine

namespace Halvex::Core {
class GameManager;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UIDuelCountdownView : public UIPanelView {
public:
    static void BindFields(UIDuelCountdownView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::GameManager& gameManager);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Beat(const char* text, float seconds);

    Engine::Ref<Engine::UI::Text> _countdownText;
    Core::GameManager* _gameManager = nullptr;
    Engine::SequenceHandle _sequence;
    bool _started = false;  // the match has been started by this countdown
};

}  // namespace Halvex::FrameworkUI::HyperCasual
