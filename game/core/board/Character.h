#pragma once
// Character: the base of everything that stands on a place. A component on the character's node,
// owned by it; places refer to it.

#include <string>

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/board/Category.h"

namespace Engine {
class Animator;
class AudioSource;
}  // namespace Engine

namespace Halvex::Core {

class GameSettings;
class GameplayCamera;
class ISoundManager;

class Character : public Engine::Component {
public:
    static inline const std::string WalkingAnimParameter = "Walking";
    static inline const std::string WaitAnimParameter = "Wait";
    static inline const std::string DancingAnimParameter = "Dancing";
    static inline const std::string DanceIdAnimParameter = "DanceId";
    static inline const std::string WavingAnimParameter = "Waving";
    static inline const std::string WaveIdAnimParameter = "WaveId";
    static inline const std::string FallingAnimParameter = "Falling";

    void Inject(Engine::Container& c) override;
    // Stores the services, adds the footstep audio source, then Initialize().
    void Construct(GameSettings& gameSettings, GameplayCamera& gameplayCamera, ISoundManager& sound);
    // Finds the model's animation controller and puts the model in its standing pose.
    void Initialize();

    virtual void SetCategory(Category category);
    Category GetCategory() const { return _category; }
    Category PreviousCategory() const { return _previousCategory; }
    // Content set-up: both categories at once, without the history rule of SetCategory.
    void SetCategories(Category category, Category previous) {
        _category = category;
        _previousCategory = previous;
    }
    int Size() const { return _size; }
    void SetSize(int size) { _size = size; }
    bool IsMoving() const { return _isMoving; }
    Engine::TweenHandle MoveTweener() const { return moveTweener; }
    Engine::Animator* GetAnimator() const { return animator; }

protected:
    Category _previousCategory = Category::None;
    Category _category = Category::Group1;
    int _size = 1;
    GameSettings* gameSettings = nullptr;
    GameplayCamera* gameplayCamera = nullptr;
    Engine::TweenHandle moveTweener;
    Engine::Animator* animator = nullptr;
    ISoundManager* soundManager = nullptr;
    Engine::AudioSource* stepAudioSource = nullptr;
    bool _isMoving = false;
};

}  // namespace Halvex::Core
