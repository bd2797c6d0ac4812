#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void LayoutGroup::SetPadding(const Padding& padding) {
    if (!(padding == _padding)) _padding = padding, ++_settingsVersion;
}
void LayoutGroup::SetSpacing(float spacing) {
    if (spacing != _spacing) _spacing = spacing, ++_settingsVersion;
}
void LayoutGroup::SetChildAlignment(TextAlignment alignment) {
    if (alignment != _alignment) _alignment = alignment, ++_settingsVersion;
}
void LayoutGroup::SetControlChildWidth(bool control) {
    if (control != _controlWidth) _controlWidth = control, ++_settingsVersion;
}
void LayoutGroup::SetControlChildHeight(bool control) {
    if (control != _controlHeight) _controlHeight = control, ++_settingsVersion;
}
void LayoutGroup::SetFitToChildren(bool fit) {
    if (fit != _fit) _fit = fit, ++_settingsVersion;
}

namespace {

uint64_t Mix(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

}  // namespace

// What the children's placement depends on: the settings, the group's computed rect, and each
// child (which node, whether active, the values set on its rect).
uint64_t LayoutGroup::Signature() const {
    uint64_t h = Mix(0, _settingsVersion);
    const Node& node = GetNode();
    if (auto* rect = node.GetComponent<RectTransform>()) h = Mix(h, rect->LayoutVersion());
    for (auto& child : node.Children()) {
        h = Mix(h, reinterpret_cast<uintptr_t>(child.get()));
        h = Mix(h, child->ActiveSelf() && !child->IsDestroyed());
        if (auto* r = child->GetComponent<RectTransform>()) h = Mix(h, r->Version());
    }
    return h;
}

// Apply: places the active children one after another along the main axis (top to bottom or left
// to right) inside the padding, aligned as a block by ChildAlignment. A child keeps its own size
// unless the group controls it: across the main axis it then fills the inner width/height, along
// it the inner length is shared evenly. Children are anchored to the group's upper-left corner.
bool LayoutGroup::Apply() {
    if (_applying || !IsActiveAndEnabled()) return false;
    RectTransform* self = GetNode().GetComponent<RectTransform>();
    if (!self) return false;
    if (Signature() == _signature) return false;
    _applying = true;

    _children.clear();
    for (auto& child : GetNode().Children())
        if (child->ActiveSelf() && !child->IsDestroyed())
            if (auto* r = child->GetComponent<RectTransform>()) _children.push_back(r);

    const int main = _vertical ? 1 : 0, cross = 1 - main;
    const bool controlMain = _vertical ? _controlHeight : _controlWidth;
    const bool controlCross = _vertical ? _controlWidth : _controlHeight;
    const glm::vec2 padLo(_padding.Left, _padding.Top);  // distances from the upper-left corner
    const glm::vec2 padSum(_padding.Left + _padding.Right, _padding.Top + _padding.Bottom);
    const float n = static_cast<float>(_children.size());
    const float spacingTotal = _children.empty() ? 0 : _spacing * (n - 1);

    glm::vec2 inner = self->LocalRect().Size - padSum;
    float total = spacingTotal;
    if (!controlMain)
        for (auto* c : _children) total += c->SizeDelta()[main];
    if (_fit) {
        float fitted = (controlMain ? spacingTotal : total) + padSum[main];
        self->SetSizeWithCurrentAnchors(main, fitted);
        inner = self->LocalRect().Size - padSum;
    }
    float shared = controlMain && n > 0 ? std::max(0.0f, (inner[main] - spacingTotal) / n) : 0;
    if (controlMain) total = shared * n + spacingTotal;

    // Fractions from the upper-left: 0 at the start, 1 at the far end.
    glm::vec2 align(HorizontalFraction(_alignment), 1.0f - VerticalFraction(_alignment));
    float along = padLo[main] + (inner[main] - total) * align[main];
    for (auto* c : _children) {
        glm::vec2 size = c->SizeDelta();
        if (controlMain) size[main] = shared;
        if (controlCross) size[cross] = inner[cross];
        glm::vec2 fromCorner(0);  // the child's upper-left corner, measured right and down
        fromCorner[main] = along;
        fromCorner[cross] = padLo[cross] + (inner[cross] - size[cross]) * align[cross];
        along += size[main] + _spacing;

        glm::vec2 pivot = c->Pivot();
        c->SetAnchors({0, 1}, {0, 1});
        c->SetSizeDelta(size);
        c->SetAnchoredPosition({fromCorner.x + pivot.x * size.x, -(fromCorner.y + (1 - pivot.y) * size.y)});
    }

    ++_layoutCount;
    self->Refresh();
    _signature = Signature();
    _applying = false;
    return true;
}

void LayoutGroup::OnEnable() {
    if (auto* rect = GetNode().GetComponent<RectTransform>()) rect->_layout = this;
    ++_settingsVersion;
}

void LayoutGroup::OnDisable() {
    if (auto* rect = GetNode().GetComponent<RectTransform>(); rect && rect->_layout == this)
        rect->_layout = nullptr;
}

}  // namespace Engine::UI
