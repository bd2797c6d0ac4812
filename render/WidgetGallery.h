#pragma once
// WidgetGallery: builds a test screen with every kind of widget through the engine's widget API,
// for screenshots and rendering tests: a popup over a dimmed world (veil, shadowed rounded card,
// header ribbon), raised buttons in green, blue, orange and grey with icons and labels, switches on
// and off, a scroll view whose list is clipped by its mask, a filled progress bar, a radial timer
// ring, stars, a circle badge, text with colour spans, wrapped and auto-sized text, and a HUD
// canvas above the popup with the settings button and the coin pill. It only builds nodes; the
// renderer draws them like any other canvas. Stateless; the nodes belong to the World.

#include <string>

namespace Engine {
class Node;
class World;
}  // namespace Engine

namespace Liftwell::Render {

class WidgetGallery {
public:
    static constexpr const char* kPopupCanvas = "GalleryPopup";
    static constexpr const char* kHudCanvas = "GalleryHud";

    // Adds the two gallery canvases as root nodes of the world; returns the popup canvas's node.
    // Paths the tests look up: "GalleryPopup/CardHolder/Card/Buttons/Play/Face",
    // "GalleryPopup/CardHolder/Card/List/Viewport" and its rows "…/Viewport/Content/Row0" … "Row5".
    static Engine::Node& Build(Engine::World& world);
};

}  // namespace Liftwell::Render
