/*
 * Turns anchors, pivot, position, size delta and the node's scale and rotation into a local rect
 * and a matrix to canvas space, computed on demand and cached. Setters of rect values only mark a
 * change; the geometry getters call Refresh, which brings the rects above up to date, lets layout
 * groups place their children, then recomputes this rect if a recorded input differs. A recompute
 * raises _layoutVersion, by which rects below notice it on their own next refresh. Const getters
 * can therefore write, even to the node's position.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"

namespace Engine::UI {

namespace {

glm::mat3 Translate(glm::vec2 t) {
    glm::mat3 m(1);
    m[2] = glm::vec3(t, 1);
    return m;
}

// The z angle of a rotation, radians.
float AngleZ(const glm::quat& q) {
    return glm::roll(q);
}

}  // namespace

void RectTransform::SetAnchorMin(glm::vec2 v) {
    if (v != _anchorMin) _anchorMin = v, Touch();
}
void RectTransform::SetAnchorMax(glm::vec2 v) {
    if (v != _anchorMax) _anchorMax = v, Touch();
}
void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    SetAnchorMin(min);
    SetAnchorMax(max);
}
void RectTransform::SetPivot(glm::vec2 v) {
    if (v != _pivot) _pivot = v, Touch();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    if (v != _anchoredPosition) _anchoredPosition = v, Touch();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v != _sizeDelta) _sizeDelta = v, Touch();
}

glm::vec2 RectTransform::OffsetMin() const {
    // Measured from the lower anchor: position 20, size delta 100 and pivot 0.5 give -30 here and
    // 70 for OffsetMax.
    return _anchoredPosition - _sizeDelta * _pivot;
}
glm::vec2 RectTransform::OffsetMax() const {
    return _anchoredPosition + _sizeDelta * (glm::vec2(1) - _pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
    // Taken before the setters below, which change what OffsetMin returns. Moving -30 to -10 at
    // pivot 0.5 shrinks the size delta from 100 to 80 and shifts the position from 20 to 30, so
    // OffsetMax stays at 70.
    glm::vec2 offset = v - OffsetMin();
    SetSizeDelta(_sizeDelta - offset);
    SetAnchoredPosition(_anchoredPosition + offset * (glm::vec2(1) - _pivot));
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
    // The mirror case weights the shift by the pivot itself, which keeps OffsetMin where it was.
    glm::vec2 offset = v - OffsetMax();
    SetSizeDelta(_sizeDelta + offset);
    SetAnchoredPosition(_anchoredPosition + offset * _pivot);
}

glm::vec3 RectTransform::LocalScale() const {
    return GetNode().LocalScale();
}
void RectTransform::SetLocalScale(glm::vec3 s) {
    if (s != GetNode().LocalScale()) GetNode().SetLocalScale(s);
}
float RectTransform::LocalRotationZ() const {
    // The angle comes back within -180..180, so a rotation set as 250 reads as about -110.
    return glm::degrees(AngleZ(GetNode().LocalRotation()));
}
void RectTransform::SetLocalRotationZ(float degrees) {
    // Replaces the whole rotation, so a tilt about x or y is lost.
    GetNode().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    RectTransform* parent = ParentRect();
    float parentSize = parent ? parent->LocalRect().Size[axis] : 0;
    glm::vec2 delta = _sizeDelta;
    // The anchors already supply part of the size: in a parent 200 wide with anchors 0.25 and
    // 0.75, a size of 150 needs a delta of 50.
    delta[axis] = size - parentSize * (_anchorMax[axis] - _anchorMin[axis]);
    SetSizeDelta(delta);
}

UIRect RectTransform::LocalRect() const {
    Refresh();
    return _localRect;
}

const glm::mat3& RectTransform::LocalToCanvas() const {
    Refresh();
    return _localToCanvas;
}

std::array<glm::vec2, 4> RectTransform::CanvasCorners() const {
    Refresh();
    glm::vec2 lo = _localRect.Min(), hi = _localRect.Max();
    const glm::mat3& m = _localToCanvas;
    auto at = [&](float x, float y) { return glm::vec2(m * glm::vec3(x, y, 1)); };
    // Order: lower-left, upper-left, upper-right, lower-right, as seen in the rect's own space.
    return {at(lo.x, lo.y), at(lo.x, hi.y), at(hi.x, hi.y), at(hi.x, lo.y)};
}

UIRect RectTransform::CanvasRect() const {
    auto c = CanvasCorners();
    // Bounds of all four corners, since rotation can make any of them the extreme: a 100 by 100
    // square turned 45 degrees gives about 141 by 141.
    glm::vec2 lo = c[0], hi = c[0];
    for (auto& p : c) lo = glm::min(lo, p), hi = glm::max(hi, p);
    return UIRect::FromMinMax(lo, hi);
}

std::array<glm::vec3, 4> RectTransform::WorldCorners() const {
    // World canvases map corners through their node, screen canvases to screen pixels; without a
    // canvas the canvas-space values pass through with z 0.
    auto c = CanvasCorners();
    std::array<glm::vec3, 4> out{};
    Canvas* canvas = GetCanvas();
    for (size_t i = 0; i < 4; ++i) {
        if (canvas && !canvas->IsScreenSpace())
            out[i] = canvas->GetNode().TransformPoint(glm::vec3(c[i], 0));
        else
            out[i] = glm::vec3(canvas ? canvas->CanvasToScreen(c[i]) : c[i], 0);
    }
    return out;
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 canvasPoint) const {
    return glm::vec2(glm::inverse(LocalToCanvas()) * glm::vec3(canvasPoint, 1));
}

bool RectTransform::ContainsCanvasPoint(glm::vec2 canvasPoint) const {
    const glm::mat3& m = LocalToCanvas();
    // A zero determinant has no inverse, so this test must precede CanvasToLocal.
    if (glm::determinant(m) == 0) return false;  // scaled to nothing
    return _localRect.Contains(CanvasToLocal(canvasPoint));
}

Canvas* RectTransform::GetCanvas() const {
    Refresh();
    return _canvas;
}

RectTransform* RectTransform::ParentRect() const {
    const Node* parentNode = GetNode().Parent();
    // The lookup is cached and repeated when the node has a new parent or the remembered rect is
    // gone.
    if (parentNode != _parentNodeSeen || (_parentRect.Raw() && !_parentRect.Get())) {
        _parentNodeSeen = parentNode;
        _parentRect = parentNode ? parentNode->GetComponent<RectTransform>() : nullptr;
    }
    // A canvas is the top of its tree: its rect does not follow the node above it.
    if (_ownCanvas) return nullptr;
    return _parentRect.Get();
}

void RectTransform::Refresh() const {
    RectTransform* parent = ParentRect();
    if (parent) {
        parent->Refresh();
        // A layout group above drives this rect: let it place its children first.
        if (LayoutGroup* group = parent->_layout) {
            // Placing children can resize the parent too, so it is refreshed again before this
            // rect reads it. The group's _applying flag stops the recursion when Apply itself asks
            // for rects.
            if (group->Apply()) parent->Refresh();
        }
    }
    // A group that sizes itself to its children decides its own rect too.
    if (_layout && _layout->FitToChildren()) _layout->Apply();
    RefreshSelf();
}

// For callers that have already refreshed the parent: it skips the walk up the tree, so with a
// stale parent the result would be stale too.
void RectTransform::RefreshBelowFreshParent() const {
    if (RectTransform* parent = ParentRect())
        if (LayoutGroup* group = parent->_layout)
            if (group->Apply()) parent->Refresh();
    RefreshSelf();
}

void RectTransform::RefreshSelf() const {
    // Comes before the comparison so that a change made to this rect by the sync counts in the
    // same pass.
    if (_ownCanvas) _ownCanvas->SyncRootRect();
    RectTransform* parent = ParentRect();
    const Node& node = GetNode();
    // Scale and rotation live on the node and can change without raising _version, so they are
    // compared by value.
    bool changed = !_computed || _versionSeen != _version || node.LocalScale() != _scaleSeen ||
                   node.LocalRotation() != _rotationSeen;
    changed = changed || parent != _parentUsed || (parent && _parentLayoutSeen != parent->_layoutVersion);
    if (!changed) return;
    Recompute(parent);
}

// Recompute: from the parent's local rect (origin at its pivot) and this rect's anchors, pivot,
// anchored position and size delta, computes this rect's local rect, its pivot's position in the
// parent's space and the matrix to canvas space. A canvas's own rect has no parent: a screen
// canvas's rect spans (0, 0)..size in canvas space; a world canvas's space is its own local space.
void RectTransform::Recompute(const RectTransform* parent) const {
    const Node& node = GetNode();
    UIRect parentRect = parent ? parent->_localRect : UIRect{};
    // Example on one axis: a parent spanning -50..50 with anchors 0 and 1 and size delta -20 gives
    // size 80; at pivot 0.5 the local rect is -40..40 and the pivot lies at 0.
    glm::vec2 anchorLo = parentRect.Position + _anchorMin * parentRect.Size;
    glm::vec2 anchorHi = parentRect.Position + _anchorMax * parentRect.Size;
    glm::vec2 size = (anchorHi - anchorLo) + _sizeDelta;
    _localRect = {-_pivot * size, size};
    _localPosition = anchorLo + (anchorHi - anchorLo) * _pivot + _anchoredPosition;

    glm::vec3 scale = node.LocalScale();
    float angle = AngleZ(node.LocalRotation());
    float c = std::cos(angle), s = std::sin(angle);
    glm::mat3 rotScale(glm::vec3(c * scale.x, s * scale.x, 0), glm::vec3(-s * scale.y, c * scale.y, 0),
                       glm::vec3(0, 0, 1));

    if (parent) {
        // Read right to left: scale and rotate about the pivot, move to the pivot's place in the
        // parent, then apply the parent's matrix.
        _localToCanvas = parent->_localToCanvas * Translate(_localPosition) * rotScale;
        _canvas = parent->_canvas;
    } else if (_ownCanvas && _ownCanvas->IsScreenSpace()) {
        // The local rect begins at -pivot * size, so this shift brings its lower-left corner to
        // zero.
        _localToCanvas = Translate(_pivot * size);
        _canvas = _ownCanvas;
    } else {
        _localToCanvas = glm::mat3(1);
        _canvas = _ownCanvas;
    }
    if (parent && !_ownCanvas) {
        // Keep the node's transform in step with the rect (z and the world placement stay the
        // node's), so node positions of widgets mean what a player sees.
        glm::vec3 p = node.LocalPosition();
        if (p.x != _localPosition.x || p.y != _localPosition.y)
            const_cast<Node&>(node).SetLocalPosition({_localPosition, p.z});
    }

    // These records must match what RefreshSelf compares; a new input to the computation needs an
    // entry in both.
    _versionSeen = _version;
    _parentLayoutSeen = parent ? parent->_layoutVersion : 0;
    _parentUsed = parent;
    _scaleSeen = scale;
    _rotationSeen = node.LocalRotation();
    _computed = true;
    ++_layoutVersion;
    ++_layoutCount;
}

RectTransform& RectTransform::Ensure(Node& node) {
    if (auto* r = node.GetComponent<RectTransform>()) return *r;
    return node.AddComponent<RectTransform>();
}

void RectTransform::Register() {
    Node& node = GetNode();
    // Components enabled before this rect existed could not link themselves, so they are gathered
    // here. If several of one kind are enabled, the last one wins.
    for (auto& c : node.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) _graphic = g, g->_rect = this;
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) _group = g;
        if (auto* m = dynamic_cast<RectMask*>(c.get())) _mask = m;
        if (auto* l = dynamic_cast<LayoutGroup*>(c.get())) _layout = l;
        if (auto* k = dynamic_cast<Canvas*>(c.get())) _ownCanvas = k;
    }
}

void RectTransform::OnEnable() {
    Register();
    Touch();
}

void RectTransform::OnDisable() {
    Touch();
}

}  // namespace Engine::UI
