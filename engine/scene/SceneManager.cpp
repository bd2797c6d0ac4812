/*
 * Swaps scenes in two ways, both ending in Activate, which tears down the old content and runs the
 * builder. A direct load made within a frame is parked in _pending, while an async one counts down
 * frames in a shared SceneLoad that the caller can poll or hold back. EndOfFrame serves both, the
 * async load first, so if both fall due together the pending scene ends up active.
 */
#include "engine/scene/SceneManager.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenService.h"

namespace Engine {

int SceneManager::Register(std::string name, Builder builder) {
    _scenes.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(_scenes.size()) - 1;
}

int SceneManager::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < _scenes.size(); ++i)
        if (_scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::ActiveName() const {
    static const std::string none;
    return _active >= 0 ? _scenes[static_cast<size_t>(_active)].name : none;
}

void SceneManager::Load(int index) {
    if (index < 0 || index >= SceneCount())
        throw std::out_of_range("SceneManager::Load: no scene with index " + std::to_string(index) +
                                "; register it first");
    if (_world.InFrame())
        _pending = index;
    else
        Activate(index);
}

void SceneManager::Load(const std::string& name) {
    int index = IndexOf(name);
    if (index < 0)
        throw std::out_of_range("SceneManager::Load: no scene named '" + name + "'; register it first");
    Load(index);
}

std::shared_ptr<SceneLoad> SceneManager::LoadAsync(int index, int frames) {
    if (index < 0 || index >= SceneCount())
        throw std::out_of_range("SceneManager::LoadAsync: no scene with index " + std::to_string(index));
    _async = std::make_shared<SceneLoad>();
    _async->_index = index;
    _asyncFrames = frames < 1 ? 1 : frames;
    _asyncFramesLeft = _asyncFrames;
    return _async;
}

void SceneManager::EndOfFrame() {
    if (_async && !_async->_done) {
        // With 3 frames the progress reads 0.3, 0.6, then 0.9. If activation is allowed, the scene
        // is replaced in that same call and progress goes on to 1.
        if (_asyncFramesLeft > 0) {
            --_asyncFramesLeft;
            // Exactly 0.9 once loaded: callers compare against it.
            _async->_progress =
                _asyncFramesLeft == 0
                    ? 0.9f
                    : 0.9f * static_cast<float>(_asyncFrames - _asyncFramesLeft) / _asyncFrames;
        }
        if (_asyncFramesLeft == 0 && _async->_allowActivation) {
            auto load = _async;
            // Cleared before the builder runs, so a LoadAsync made by the builder is not wiped
            // afterwards; the local copy keeps the finished load alive.
            _async.reset();
            Activate(load->_index);
            load->_progress = 1;
            load->_done = true;
        }
    }
    if (_pending >= 0) {
        int index = _pending;
        // Reset first for the same reason: a Load made by the builder may set it again.
        _pending = -1;
        Activate(index);
    }
}

void SceneManager::Activate(int index) {
    _world.Tweens().KillAll();
    _world.DestroyNonPersistentRoots();
    _world.FlushDestroyed();
    // Set before the builder runs, so the builder already sees the new scene as active.
    _active = index;
    ++_loads;
    _scenes[static_cast<size_t>(index)].builder(_world);
}

}  // namespace Engine
