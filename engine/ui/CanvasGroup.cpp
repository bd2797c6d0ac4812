/*
 * Answers what alpha, interactivity and raycast blocking apply to a node by walking from it up to
 * the root on each call, so no combined result is stored that could go stale. Enabling a group
 * records it in the node's RectTransform, and the walk reads that link.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

// The live group on a node, through its rect when it has one (no search per call).
const CanvasGroup* GroupOn(const Node& node) {
    // With a rect, its answer is final, even when null; only nodes without one search their
    // components.
    if (auto* rect = node.GetComponent<RectTransform>()) return rect->GetCanvasGroup();
    auto* g = node.GetComponent<CanvasGroup>();
    return g && g->IsActiveAndEnabled() ? g : nullptr;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha() const {
    return AlphaAt(GetNode());
}
bool CanvasGroup::EffectiveInteractable() const {
    return InteractableAt(GetNode());
}

float CanvasGroup::AlphaAt(const Node& node) {
    // Starts at 1, so a node with no groups is opaque; nested alphas of 0.5 and 0.5 give 0.25.
    float a = 1;
    for (const Node* n = &node; n; n = n->Parent())
        if (const CanvasGroup* g = GroupOn(*n)) a *= g->_alpha;
    return a;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (const CanvasGroup* g = GroupOn(*n); g && !g->Interactable) return false;
    return true;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
    for (const Node* n = &node; n; n = n->Parent())
        if (const CanvasGroup* g = GroupOn(*n); g && !g->BlocksRaycasts) return false;
    return true;
}

void CanvasGroup::OnEnable() {
    if (auto* rect = GetNode().GetComponent<RectTransform>()) rect->_group = this;
}

void CanvasGroup::OnDisable() {
    if (auto* rect = GetNode().GetComponent<RectTransform>(); rect && rect->_group == this)
        rect->_group = nullptr;
}

}  // namespace Engine::UI
