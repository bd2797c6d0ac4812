#pragma once
// RectTransform: the rectangle of a user-interface node, placed inside its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of its own rect) and offsets in reference
// pixels. Scale and rotation are the node's own local scale and rotation (z angle). A component,
// owned by its node; one per user-interface node.
//
// Layout is lazy: the rect is recomputed only when one of its own values changed, its parent's
// rect was recomputed, its node's scale/rotation/parent changed, or a layout group drives it. A
// screen that did not change costs a comparison per node. Canvas space is the space of the nearest
// Canvas: for a screen canvas reference pixels with the origin at the bottom-left and y up, for a
// world canvas the canvas node's local space.

#include <array>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UIRect.h"

namespace Engine::UI {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class LayoutGroup;

class RectTransform : public Component {
public:
    // Placement inside the parent. Setters only mark dirty when the value changes.
    glm::vec2 AnchorMin() const { return _anchorMin; }
    glm::vec2 AnchorMax() const { return _anchorMax; }
    glm::vec2 Pivot() const { return _pivot; }
    glm::vec2 AnchoredPosition() const { return _anchoredPosition; }
    glm::vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(glm::vec2 v);
    void SetAnchorMax(glm::vec2 v);
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    void SetPivot(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);

    // Lower-left and upper-right corners relative to the anchor corners, derived from (and setting)
    // the anchored position and size delta with the pivot kept.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);

    // The node's local scale and z rotation (degrees), read and written through the node.
    glm::vec3 LocalScale() const;
    void SetLocalScale(glm::vec3 s);
    float LocalRotationZ() const;
    void SetLocalRotationZ(float degrees);

    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors: size delta = size minus the
    // anchors' stretch.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Computed results (brought up to date on access).
    // The rect in its own local space: origin at the pivot.
    UIRect LocalRect() const;
    // Local (pivot-origin) space to canvas space, including every ancestor's scale and rotation.
    const glm::mat3& LocalToCanvas() const;
    // The four corners in canvas space: lower-left, upper-left, upper-right, lower-right.
    std::array<glm::vec2, 4> CanvasCorners() const;
    // The axis-aligned bounds of the corners in canvas space (the rect itself when nothing rotates).
    UIRect CanvasRect() const;
    // The corners in world space: a world canvas's node transform applied; for a screen canvas the
    // screen pixels (z = 0).
    std::array<glm::vec3, 4> WorldCorners() const;
    // True when the canvas-space point falls inside this rect (rotation and scale included).
    bool ContainsCanvasPoint(glm::vec2 canvasPoint) const;
    // Canvas-space point to this rect's local (pivot-origin) space.
    glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;

    // The nearest canvas at or above this node (none outside a canvas).
    Canvas* GetCanvas() const;
    // The parent node's rect, if any.
    RectTransform* ParentRect() const;

    // Dirty tracking. Version grows when a value set on this rect changes; LayoutVersion grows each
    // time the computed rect is recomputed; LayoutCount counts recomputations (for tests and tools).
    uint64_t Version() const { return _version; }
    uint64_t LayoutVersion() const { return _layoutVersion; }
    uint64_t LayoutCount() const { return _layoutCount; }
    // Brings the computed rect up to date (ancestors first); cheap when nothing changed.
    void Refresh() const;

    // The widget components on this node, kept by the components themselves (no searches per frame).
    Graphic* GetGraphic() const { return _graphic; }
    CanvasGroup* GetCanvasGroup() const { return _group; }
    RectMask* GetMask() const { return _mask; }
    LayoutGroup* GetLayoutGroup() const { return _layout; }
    Canvas* GetOwnCanvas() const { return _ownCanvas; }

    // The rect on a node, added when missing.
    static RectTransform& Ensure(Node& node);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Graphic;
    friend class RectMask;
    friend class LayoutGroup;
    friend class UIDrawList;

    void Touch() { ++_version; }
    void Recompute(const RectTransform* parent) const;
    void RefreshSelf() const;              // parent already up to date
    void RefreshBelowFreshParent() const;  // parent up to date: apply its layout group, then this rect
    void Register();

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _pivot{0.5f};
    glm::vec2 _anchoredPosition{0};
    glm::vec2 _sizeDelta{100};
    uint64_t _version = 1;

    // Cached results and what they were computed from.
    mutable UIRect _localRect;
    mutable glm::mat3 _localToCanvas{1};
    mutable glm::vec2 _localPosition{0};  // pivot position in the parent's local space
    mutable uint64_t _layoutVersion = 0;
    mutable uint64_t _layoutCount = 0;
    mutable uint64_t _versionSeen = 0;
    mutable uint64_t _parentLayoutSeen = 0;
    mutable const Node* _parentNodeSeen = nullptr;
    mutable Ref<RectTransform> _parentRect;
    mutable const RectTransform* _parentUsed = nullptr;  // the parent of the last recompute
    mutable Canvas* _canvas = nullptr;
    mutable glm::vec3 _scaleSeen{1};
    mutable glm::quat _rotationSeen{1, 0, 0, 0};
    mutable bool _computed = false;

    Graphic* _graphic = nullptr;
    CanvasGroup* _group = nullptr;
    RectMask* _mask = nullptr;
    LayoutGroup* _layout = nullptr;
    Canvas* _ownCanvas = nullptr;
};

}  // namespace Engine::UI
