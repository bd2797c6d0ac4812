#pragma once
// Canvas: the root of a tree of widgets. A screen canvas is drawn over the world, canvases in
// ascending SortingOrder (ties in tree order), and fills the screen: its rect is the screen divided
// by the scale of the CanvasScaler on its node (1 without one). A world canvas is placed in the
// world by its node's transform (one canvas pixel is one unit of the node's local space, so its
// node's scale sizes it): the lock badge over a cabin place. A component, owned by its node; the
// node needs a RectTransform (added when missing).

#include "engine/core/Component.h"
#include "engine/ui/UIRect.h"

namespace Engine::UI {

class RectTransform;
class CanvasScaler;

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas : public Component {
public:
    RenderMode Mode() const { return _mode; }
    void SetMode(RenderMode mode);
    int SortingOrder = 0;
    // Canvas pixels in one unit of the effects that think in world-like units on a canvas (a Canvas
    // particle system's positions and sizes, a flight's arc), so they keep their look on any canvas.
    float ReferencePixelsPerUnit = 100;

    bool IsScreenSpace() const { return _mode == RenderMode::ScreenSpace; }
    // Screen pixels per canvas pixel (screen canvases; 1 for world canvases).
    float ScaleFactor() const;
    // The canvas's size in canvas pixels (for a screen canvas: screen size / ScaleFactor).
    glm::vec2 Size() const;
    // The screen's safe area converted to canvas pixels (screen canvases).
    UIRect SafeArea() const;
    // Screen pixels (origin bottom-left) to canvas space and back, for screen canvases.
    glm::vec2 ScreenToCanvas(glm::vec2 screen) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvas) const;

    RectTransform& Rect() const;
    CanvasScaler* Scaler() const;

    // Brings the canvas's own rect in line with the screen and scaler (a screen canvas); called
    // before its rects are read. Cheap when nothing changed.
    void SyncRootRect() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode _mode = RenderMode::ScreenSpace;
};

}  // namespace Engine::UI
