#pragma once
// UIBaseManager: the root of a scene's screens. On creation it collects every canvas below its node
// (inactive ones included, tree order), initialises each, then initialises every button below it.
// The game's screen flow derives from it. A component on the screens' root node, owned by that node;
// it refers to its canvases and camera by weak handles.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Camera;
}

namespace Halvex::FrameworkUI {

class UIBaseCanvas;
class UIFieldReader;

class UIBaseManager : public Engine::Component {
public:
    static void BindFields(UIBaseManager& self, UIFieldReader& field);

    // The start-up of the screens; runs once (the screen loader calls it when the asset is built; a
    // manager assembled by hand runs it on its first frame, when its tree is complete).
    virtual void OnCreated();
    bool IsStarted() const { return _started; }

    // The camera that draws the screens (none when the screens are drawn straight to the screen).
    Engine::Camera* UICamera() const;
    const std::vector<Engine::Ref<UIBaseCanvas>>& Screens() const { return _screens; }
    // The first canvas whose node is named exactly `name`, or none.
    UIBaseCanvas* GetScreenByName(std::string_view name) const;

    void Start() override;

private:
    Engine::Ref<Engine::Camera> _uiCamera;
    std::vector<Engine::Ref<UIBaseCanvas>> _screens;
    bool _started = false;
};

}  // namespace Halvex::FrameworkUI
