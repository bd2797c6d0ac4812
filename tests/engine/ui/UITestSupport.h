#pragma once
// Small helpers for the widget tests: a World with a 1080 × 1920 screen, a screen canvas, rects
// placed by lower-left corner and size, and font metrics with a fixed advance.

#include <memory>
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/IFontMetrics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UITest {

using namespace Engine;
using namespace Engine::UI;

// Every letter advances 0.5 × size; a line is 1.2 × size (ascent 0.8, descent 0.2).
class FakeFontMetrics : public IFontMetrics {
public:
    float Advance(FontRole, char32_t, float size) const override { return 0.5f * size; }
    float Kerning(FontRole, char32_t, char32_t, float) const override { return 0; }
    LineMetrics Line(FontRole, float size) const override { return {0.8f * size, 0.2f * size, 1.2f * size}; }
};

struct UIFixture {
    World world;
    Node* canvasNode = nullptr;
    Canvas* canvas = nullptr;

    explicit UIFixture(int width = 1080, int height = 1920) {
        world.GetScreen().SetSize(width, height);
        canvasNode = &world.CreateNode("Canvas");
        RectTransform::Ensure(*canvasNode);
        canvas = &canvasNode->AddComponent<Canvas>();
        canvasNode->AddComponent<CanvasScaler>();
    }

    // A child rect anchored at the parent's lower-left corner, with its own lower-left at `at`.
    static RectTransform& Box(Node& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
        Node& n = parent.AddChild(name);
        auto& r = n.AddComponent<RectTransform>();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetPivot({0, 0});
        r.SetAnchoredPosition(at);
        r.SetSizeDelta(size);
        return r;
    }
    static Image& BoxImage(Node& parent, const std::string& name, glm::vec2 at, glm::vec2 size) {
        return Box(parent, name, at, size).GetNode().AddComponent<Image>();
    }
};

}  // namespace UITest
