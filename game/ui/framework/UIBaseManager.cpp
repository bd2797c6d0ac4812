/*
 * Starts the screens in a fixed order: canvases are collected, then initialised, and the buttons
 * below the node come last. OnCreated can be called directly or reached through Start, and
 * _started lets only the first call through.
 */
#include "game/ui/framework/UIBaseManager.h"

#include "engine/camera/Camera.h"
#include "engine/core/Node.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI {

void UIBaseManager::BindFields(UIBaseManager& self, UIFieldReader& field) {
    field.Optional("uiCamera", self._uiCamera);
}

void UIBaseManager::OnCreated() {
    if (_started) return;
    _started = true;
    _screens.clear();
    for (UIBaseCanvas* canvas : GetNode().GetComponentsInChildren<UIBaseCanvas>(true))
        _screens.emplace_back(canvas);
    // A second pass, so that _screens is complete and GetScreenByName can find each canvas when
    // the first one initialises.
    for (auto& canvas : _screens)
        if (canvas) canvas->Initialize(*this);
    for (UIButton* button : GetNode().GetComponentsInChildren<UIButton>(true)) button->Initialize();
}

void UIBaseManager::Start() {
    OnCreated();
}

UIBaseCanvas* UIBaseManager::GetScreenByName(std::string_view name) const {
    for (auto& canvas : _screens)
        if (canvas && canvas->GetNode().Name() == name) return canvas.Get();
    return nullptr;
}

Engine::Camera* UIBaseManager::UICamera() const {
    return _uiCamera.Get();
}

}  // namespace Halvex::FrameworkUI
