#pragma once
// UITutorialManager: what the four in-level tutorials share: their services, the step counter, the
// step on show, and the tutorial screen they fill. A tutorial derives from it, makes its start check
// each time the screen element hosting it becomes active and moves on with its elevator's events.
// Steps give their captions in English under a language key; the current language's text is shown
// where it has one. A component on the host's node, owned by it; the screen and the watched
// elevator are weak handles.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/board/Floor.h"
#include "game/ui/screens/UITutorialArgs.h"

namespace Engine {
class Container;
}

namespace Halvex::Core {
class DataStorer;
class DuelStorer;
class GameManager;
class GameplayCamera;
class ILevelIndex;
class Level;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI::HyperCasual {

class UITutorialCanvas;

class UITutorialManager : public Engine::Component {
public:
    void Inject(Engine::Container& c) override;
    // Keeps the hand on the floor it points at while the camera frames the level.
    void LateUpdate() override;

    int32_t TutorialStep() const { return _tutorialStep; }
    // The step on show (the last one applied).
    const UITutorialArgs& CurrentArgs() const { return _args; }

    // The text of `key` in the current language, or `english` where the language has none.
    static std::string Localized(const char* key, const char* english);
    // A step that shows a caption; PutHand adds the hand at rest (rotation 0, scale 1).
    static UITutorialArgs Step(std::string caption, glm::vec2 captionPosition);
    static void PutHand(UITutorialArgs& args, glm::vec2 position, UITutorialHandTweenType tween);
    // The hand's place at `x` and the height the table gives floor `floor`; none outside the table.
    static std::optional<glm::vec2> HandAtFloor(int floor, float x, std::span<const float> floorHeights);

protected:
    Core::Level* CurrentLevel() const;
    // `position` with its height moved onto the middle of `floor` as the gameplay camera shows it,
    // so the hand meets the floor however the building is framed; as given without a camera.
    glm::vec2 AimAtFloor(glm::vec2 position, const Core::Floor& floor) const;
    // Applies the current step with the hand on `floor`, and keeps it there from frame to frame.
    void PointHandAt(glm::vec2 position, Core::Floor& floor);
    // PointHandAt for floor `floor` of the current level at the place `placeOf` gives it; without a
    // floor or a place the hand stays where it is.
    void PointHandAtFloor(std::optional<int> floor, std::optional<glm::vec2> (*placeOf)(int));
    // Opens the tutorial screen with `step`.
    void ShowTutorial(const UITutorialArgs& step);
    void Apply(const UITutorialArgs& step);
    void HideTutorial();
    // Writes the records through the game session once a lesson's flag has changed, as the other
    // record changes are written, so a player who quits straight after does not meet it again.
    void SaveRecords();

    int32_t _tutorialStep = 0;
    Core::GameManager* _gameManager = nullptr;
    // Shared: at the application's end its scope (and the records) may go before the screens, whose
    // hosts going away still set flags.
    std::shared_ptr<Core::DataStorer> _dataStorer;
    std::shared_ptr<Core::DuelStorer> _duelStorer;
    Core::ILevelIndex* _levelIndex = nullptr;
    Core::GameplayCamera* _gameplayCamera = nullptr;

private:
    Engine::Ref<UITutorialCanvas> _tutorialCanvas;
    UITutorialArgs _args;
    Engine::Ref<Core::Floor> _pointedFloor;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
