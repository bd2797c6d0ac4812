#pragma once
// LayoutGroup: places the active children of its node in a row or a column inside its rect, with
// padding, spacing and a child alignment; optionally sets their size along the row or across it, and
// optionally resizes itself to its children (a scroll view's content). Laid out only when its rect,
// its settings or its children (count, active flags, sizes) changed. The base of
// VerticalLayoutGroup and HorizontalLayoutGroup; a component, owned by its node.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/TextAlignment.h"

namespace Engine::UI {

class RectTransform;

struct Padding {
    float Left = 0, Right = 0, Top = 0, Bottom = 0;
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component {
public:
    // Settings: assigning them through the setters relays the group.
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding);
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);
    TextAlignment ChildAlignment() const { return _alignment; }
    void SetChildAlignment(TextAlignment alignment);
    // Set the children's width / height to fill the group's (less padding) across the main axis;
    // along the main axis control divides the free length evenly.
    bool ControlChildWidth() const { return _controlWidth; }
    void SetControlChildWidth(bool control);
    bool ControlChildHeight() const { return _controlHeight; }
    void SetControlChildHeight(bool control);
    // Resize the group's own rect along its main axis to fit its children (plus padding).
    bool FitToChildren() const { return _fit; }
    void SetFitToChildren(bool fit);

    // Lays the children out now if anything they depend on changed; returns whether it did.
    bool Apply();
    // How many times the children were laid out (for tests and tools).
    uint64_t LayoutCount() const { return _layoutCount; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    uint64_t Signature() const;

    bool _vertical;
    Padding _padding;
    float _spacing = 0;
    TextAlignment _alignment = TextAlignment::UpperLeft;
    bool _controlWidth = false;
    bool _controlHeight = false;
    bool _fit = false;
    uint64_t _settingsVersion = 1;
    uint64_t _signature = 0;
    uint64_t _layoutCount = 0;
    bool _applying = false;
    std::vector<RectTransform*> _children;  // scratch, reused
};

}  // namespace Engine::UI
