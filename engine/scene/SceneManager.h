#pragma once
// SceneManager: scenes built by registered builder functions, loaded by name or index. A load
// requested during a frame happens at the end of that frame: every root node that is not kept
// across loads is destroyed (with OnDisable/OnDestroy), every tween is killed, and the builder runs.
// LoadAsync reports progress over frames like a background load (the loader's bar reads it).
// Owned by the World.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class World;

class SceneLoad {
public:
    float Progress() const { return _progress; }  // 0 … 1; 0.9 while waiting for activation
    bool IsDone() const { return _done; }
    // While false the load stops at 0.9 and does not replace the scene.
    void SetAllowActivation(bool allow) { _allowActivation = allow; }
    bool AllowActivation() const { return _allowActivation; }

private:
    friend class SceneManager;
    float _progress = 0;
    bool _done = false;
    bool _allowActivation = true;
    int _index = -1;
};

class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world) : _world(world) {}

    // Registers a scene; its index is the registration order.
    int Register(std::string name, Builder builder);
    int IndexOf(const std::string& name) const;
    int SceneCount() const { return static_cast<int>(_scenes.size()); }

    // Loads at the end of the current frame (or at once when called outside a frame).
    void Load(int index);
    void Load(const std::string& name);
    // Loads over several frames, reporting progress; activates when allowed.
    std::shared_ptr<SceneLoad> LoadAsync(int index, int frames = 3);

    int ActiveIndex() const { return _active; }
    const std::string& ActiveName() const;
    int LoadCount() const { return _loads; }

    // Called by the World at the end of each frame.
    void EndOfFrame();

private:
    struct Scene {
        std::string name;
        Builder builder;
    };
    void Activate(int index);

    World& _world;
    std::vector<Scene> _scenes;
    int _active = -1;
    int _pending = -1;
    int _loads = 0;
    std::shared_ptr<SceneLoad> _async;
    int _asyncFramesLeft = 0;
    int _asyncFrames = 0;
};

}  // namespace Engine
