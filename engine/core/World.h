#pragma once
// World: one running game. Owns the root nodes, the clocks, the frame loop and the engine services
// (timers, routines, tweens, scenes, random, haptics, the screen, the keyboard). Tests make a World
// and step it with a fixed frame; the desktop front end steps it with the real frame time.
//
// Frame order of Step(dt), kept here and nowhere else:
//   1. queued input (actions posted by the front end), then the actions other threads posted to
//      MainThread() (a finished web request)
//   2. timers
//   3. Start (first frame of a component) then Update, in tree order
//   4. routines waiting for the next frame, for seconds, for a condition or a tween
//   5. tweens
//   6. LateUpdate, in tree order
//   7. routines waiting for the end of the frame
//   8. deferred destroys, then a pending scene load
//
// Steps 3 and 6 go over lists of the live components (tree order) that have work there: one that
// has not started or overrides Update, one that overrides LateUpdate. A component becoming live or
// not, a destroy and a move in the tree mark the lists stale; they are rebuilt (one walk over the
// active tree) at the start of the next of those steps that finds them stale, so a frame in which
// nothing was enabled, disabled, destroyed or moved walks no node.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/time/Time.h"

namespace Engine {

class Node;
class Component;
class TimerService;
class RoutineService;
class TweenService;
class SceneManager;
class Haptics;
class Screen;
class Application;
class Keyboard;
class AudioBackend;
class Physics;
class MainThreadQueue;

class World {
public:
    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Creates a root node (owned by the World).
    Node& CreateNode(std::string name);
    const std::vector<std::unique_ptr<Node>>& Roots() const { return _roots; }
    Node* FindRoot(const std::string& name) const;
    // "Root/Child/Grandchild" from the roots.
    Node* Find(const std::string& path) const;

    // Runs one frame of dt game seconds (scaled by TimeScale) and dt real seconds.
    void Step(float dt);
    void Step(float dt, float realDt);
    // Runs `count` frames of `dt`.
    void StepFrames(int count, float dt = kFixedStep);
    // Runs frames of `dt` for at least `seconds` of game time.
    void StepSeconds(double seconds, float dt = kFixedStep);
    // Runs frames until `done()` holds or `maxSeconds` of game time pass; returns done().
    bool StepUntil(const std::function<bool()>& done, double maxSeconds, float dt = kFixedStep);

    // Posts an action to run at the start of the next frame (input from the front end). Main thread.
    void Post(std::function<void()> action);
    // The queue background work posts its results to; they run at the start of the next frame,
    // after the posted input. Any thread may post to it.
    const std::shared_ptr<MainThreadQueue>& MainThread() const { return _mainThread; }

    const Time& GetTime() const { return _time; }
    void SetTimeScale(float scale) { _time.TimeScale = scale; }
    bool InFrame() const { return _inFrame; }

    TimerService& Timers() { return *_timers; }
    RoutineService& Routines() { return *_routines; }
    TweenService& Tweens() { return *_tweens; }
    SceneManager& Scenes() { return *_scenes; }
    Random& GetRandom() { return _random; }
    Haptics& GetHaptics() { return *_haptics; }
    Screen& GetScreen() { return *_screen; }
    Application& GetApplication() { return *_application; }
    Keyboard& GetKeyboard() { return *_keyboard; }
    AudioBackend& Audio() { return *_audio; }
    // The front end's backend replaces the silent one; playing sources move over to it.
    void SetAudio(std::unique_ptr<AudioBackend> audio);
    Physics& GetPhysics() { return *_physics; }

    // Sends OnApplicationFocus to every active component (and to Application listeners).
    void SendApplicationFocus(bool focus);

    // Frees everything marked destroyed now (the end-of-frame step; also used by scene loads). Called
    // from Update, LateUpdate or focus callbacks, it leaves the freeing to the end of the frame.
    void FlushDestroyed();
    // Destroys every root node that is not kept across loads (used by scene loads).
    void DestroyNonPersistentRoots();
    // Destroys every root node now, kept ones too, with their OnDisable/OnDestroy (before tearing
    // down what the scene refers to).
    void Clear();

private:
    friend class Node;
    friend class Component;

    void AdoptRoot(std::unique_ptr<Node> node);
    std::unique_ptr<Node> ReleaseRoot(Node& node);
    void CollectLive(std::vector<Component*>& out) const;
    void NoteDestroyed() {
        _hasDestroyed = true;
        _frameListsDirty = true;
    }
    void MarkFrameListsDirty() { _frameListsDirty = true; }
    void RefreshFrameLists();
    void CollectRetiring(Node& node, bool dying);
    void FreeDestroyed(std::vector<std::unique_ptr<Node>>& siblings);

    Time _time;
    Random _random;
    std::vector<std::unique_ptr<Node>> _roots;
    std::vector<std::function<void()>> _posted;
    std::vector<std::function<void()>> _postedRunning;
    std::shared_ptr<MainThreadQueue> _mainThread;
    std::vector<Component*> _updateList;  // live, not started or with an Update; tree order
    std::vector<Component*> _lateList;    // live, with a LateUpdate; tree order
    bool _frameListsDirty = true;
    std::vector<Component*> _retiring;  // components owed OnDestroy, reused by each flush
    std::vector<std::unique_ptr<Node>> _freedNodes;
    std::vector<std::unique_ptr<Component>> _freedComponents;
    uint64_t _treeEdits = 0;  // counts children moved out of a node (see Node::RefreshActive)
    bool _inFrame = false;
    bool _hasDestroyed = false;
    bool _flushing = false;
    bool _holdingComponents = false;  // a loop over the frame lists (or focus) is running

    std::unique_ptr<TimerService> _timers;
    std::unique_ptr<RoutineService> _routines;
    std::unique_ptr<TweenService> _tweens;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<Haptics> _haptics;
    std::unique_ptr<Screen> _screen;
    std::unique_ptr<Application> _application;
    std::unique_ptr<Keyboard> _keyboard;
    std::unique_ptr<AudioBackend> _audio;
    std::unique_ptr<Physics> _physics;
};

}  // namespace Engine
