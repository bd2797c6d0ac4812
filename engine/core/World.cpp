#include "engine/core/World.h"

#include <algorithm>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Haptics.h"
#include "engine/app/Keyboard.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Node.h"
#include "engine/physics/Physics.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/TimerService.h"
#include "engine/tween/TweenService.h"

namespace Engine {

World::World(uint64_t seed)
    : _random(seed),
      _mainThread(std::make_shared<MainThreadQueue>()),
      _timers(std::make_unique<TimerService>()),
      _routines(std::make_unique<RoutineService>(_time)),
      _tweens(std::make_unique<TweenService>()),
      _scenes(std::make_unique<SceneManager>(*this)),
      _haptics(std::make_unique<Haptics>()),
      _screen(std::make_unique<Screen>()),
      _application(std::make_unique<Application>()),
      _keyboard(std::make_unique<Keyboard>()),
      _audio(std::make_unique<AudioBackend>()),
      _physics(std::make_unique<Physics>(*this)) {}

World::~World() {
    Clear();
    _roots.clear();  // anything left is freed while the services still exist
}

void World::Clear() {
    _tweens->KillAll();
    _timers->CancelAll();
    // Components get their OnDisable/OnDestroy while the services still exist. A destroy callback
    // may make a new root; clear those too, a few rounds at most (one that always makes another
    // would otherwise never let go). Called from a callback, the running flush or the end of the
    // frame frees them instead.
    bool deferred = _flushing || _holdingComponents;
    for (int round = 0; round < 4 && !_roots.empty(); ++round) {
        for (size_t i = 0; i < _roots.size(); ++i) _roots[i]->Destroy();
        if (deferred) break;
        FlushDestroyed();
    }
    if (!_roots.empty() && !deferred)
        Log::Warningf("World::Clear: destroy callbacks keep making new roots; {} left", _roots.size());
    _routines->StopEverything();
}

Node& World::CreateNode(std::string name) {
    auto node = std::unique_ptr<Node>(new Node(*this, std::move(name)));
    Node& ref = *node;
    _roots.push_back(std::move(node));
    return ref;
}

Node* World::FindRoot(const std::string& name) const {
    for (auto& r : _roots)
        if (r->Name() == name && !r->IsDestroyed()) return r.get();
    return nullptr;
}

Node* World::Find(const std::string& path) const {
    size_t slash = path.find('/');
    Node* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->Find(path.substr(slash + 1));
}

void World::AdoptRoot(std::unique_ptr<Node> node) {
    _roots.push_back(std::move(node));
}

std::unique_ptr<Node> World::ReleaseRoot(Node& node) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r.get() == &node; });
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

void World::Post(std::function<void()> action) {
    _posted.push_back(std::move(action));
}

void World::CollectLive(std::vector<Component*>& out) const {
    out.clear();
    for (size_t i = 0; i < _roots.size(); ++i) {
        _roots[i]->Walk(false, [&](const Node& n) {
            for (auto& c : n.Components())
                if (c->IsActiveAndEnabled()) out.push_back(c.get());
            return true;
        });
    }
}

void World::RefreshFrameLists() {
    _frameListsDirty = false;
    _updateList.clear();
    _lateList.clear();
    for (size_t i = 0; i < _roots.size(); ++i) {
        _roots[i]->Walk(false, [&](const Node& n) {
            for (auto& c : n.Components()) {
                if (!c->IsActiveAndEnabled()) continue;
                if (!c->_started || !c->_noUpdate) _updateList.push_back(c.get());
                if (!c->_noLateUpdate) _lateList.push_back(c.get());
            }
            return true;
        });
    }
}

void World::SetAudio(std::unique_ptr<AudioBackend> audio) {
    if (!audio) return;
    // Sources already sounding carry on in the new backend from where they are.
    for (AudioSource* s : _audio->Active()) audio->Resume(*s);
    _audio = std::move(audio);
}

void World::Step(float dt) {
    Step(dt, dt);
}

void World::Step(float dt, float realDt) {
    _inFrame = true;
    _time.FrameCount += 1;
    _time.DeltaTime = dt * _time.TimeScale;
    _time.UnscaledDeltaTime = realDt;
    _time.GameTime += _time.DeltaTime;
    _time.RealTime += realDt;

    // 1. queued input
    _postedRunning.swap(_posted);
    for (auto& action : _postedRunning) action();
    _postedRunning.clear();
    _mainThread->RunPending();

    // 2. timers
    _timers->Update(_time);

    // 3. Start, then Update. Components added during this phase start next frame. Raw pointers are
    // safe within the frame: nothing is freed before step 8 (a flush asked for by a callback waits).
    // The list is not rebuilt while it is gone over.
    if (_frameListsDirty) RefreshFrameLists();
    _holdingComponents = true;
    for (Component* c : _updateList) {
        if (!c->IsActiveAndEnabled()) continue;
        if (!c->_started) {
            c->_started = true;
            c->Start();
            if (!c->IsActiveAndEnabled()) continue;
        }
        if (c->_noUpdate) continue;
        c->Update();
        if (c->_noUpdate) _frameListsDirty = true;  // it had no Update after all: drop it next time
    }
    _holdingComponents = false;

    // 4. routines waiting for the next frame, seconds, a condition or a tween
    _routines->ResumeFramePhase();

    // 5. tweens
    _tweens->Update(_time);

    // 6. LateUpdate (only components that have started)
    if (_frameListsDirty) RefreshFrameLists();
    _holdingComponents = true;
    for (Component* c : _lateList) {
        if (!c->_started || !c->IsActiveAndEnabled() || c->_noLateUpdate) continue;
        c->LateUpdate();
        if (c->_noLateUpdate) _frameListsDirty = true;
    }
    _holdingComponents = false;

    // 7. routines waiting for the end of the frame
    _routines->ResumeEndOfFramePhase();
    _audio->Update(_time.UnscaledDeltaTime);

    // 8. deferred destroys, then scene loads
    FlushDestroyed();
    _inFrame = false;
    _scenes->EndOfFrame();
}

void World::StepFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) Step(dt);
}

void World::StepSeconds(double seconds, float dt) {
    double end = _time.GameTime + seconds - 1e-9;
    while (_time.GameTime < end) Step(dt);
}

bool World::StepUntil(const std::function<bool()>& done, double maxSeconds, float dt) {
    double end = _time.GameTime + maxSeconds;
    while (!done()) {
        if (_time.GameTime >= end) return false;
        Step(dt);
    }
    return true;
}

void World::SendApplicationFocus(bool focus) {
    _application->SetFocus(focus);
    std::vector<Component*> live;
    CollectLive(live);
    bool holding = std::exchange(_holdingComponents, true);
    for (Component* c : live)
        if (c->IsActiveAndEnabled()) c->OnApplicationFocus(focus);
    _holdingComponents = holding;
    _application->OnFocusChanged.Raise(focus);
}

void World::DestroyNonPersistentRoots() {
    for (auto& r : _roots)
        if (!r->KeepAcrossLoads()) r->Destroy();
}

void World::FlushDestroyed() {
    // A flush asked for by a destroy callback (a scene load, say) is this one: its rounds go on until
    // nothing new is destroyed, and nothing may be freed under the callbacks still to run. One asked
    // for from Update, LateUpdate or focus waits for the end of the frame: the frame holds pointers.
    if (_flushing || _holdingComponents || !_hasDestroyed) return;
    _flushing = true;
    // Callbacks first, with the tree still whole, so they may add, destroy or move nodes and
    // components. What they destroy, or add under a dying node, is collected by the next round.
    while (_hasDestroyed) {
        _hasDestroyed = false;
        _retiring.clear();
        for (size_t i = 0; i < _roots.size(); ++i) CollectRetiring(*_roots[i], false);
        for (Component* c : _retiring) {
            c->_destroyNotified = true;
            c->SetActiveState(false);  // OnDisable, if it was live
            c->OnDestroy();
            c->StopAllRoutines();  // one its OnDisable or OnDestroy started must not outlive it
        }
    }
    _retiring.clear();
    // Then free, with no callbacks in between.
    FreeDestroyed(_roots);
    _frameListsDirty = true;  // the lists must not keep a freed component
    _freedComponents.clear();
    _freedNodes.clear();
    _flushing = false;
}

void World::CollectRetiring(Node& node, bool dying) {
    dying = dying || node.IsDestroyed();
    for (auto& c : node._components)
        if ((dying || c->IsDestroyed()) && !c->_destroyNotified) _retiring.push_back(c.get());
    for (auto& child : node._children) CollectRetiring(*child, dying);
}

void World::FreeDestroyed(std::vector<std::unique_ptr<Node>>& siblings) {
    // Moved out before they are freed, so no destructor runs while a list is being edited.
    auto dead = std::find_if(siblings.begin(), siblings.end(), [](auto& n) { return n->IsDestroyed(); });
    if (dead != siblings.end()) {
        auto kept = dead;
        for (auto it = dead; it != siblings.end(); ++it) {
            if ((*it)->IsDestroyed()) {
                (*it)->_parent = nullptr;
                _freedNodes.push_back(std::move(*it));
            } else {
                *kept++ = std::move(*it);
            }
        }
        siblings.erase(kept, siblings.end());
        _treeEdits += 1;
    }
    for (auto& n : siblings) {
        auto& comps = n->_components;
        auto deadComp = std::find_if(comps.begin(), comps.end(), [](auto& c) { return c->IsDestroyed(); });
        if (deadComp != comps.end()) {
            auto kept = deadComp;
            for (auto it = deadComp; it != comps.end(); ++it) {
                if ((*it)->IsDestroyed())
                    _freedComponents.push_back(std::move(*it));
                else
                    *kept++ = std::move(*it);
            }
            comps.erase(kept, comps.end());
        }
        FreeDestroyed(n->_children);
    }
}

}  // namespace Engine
