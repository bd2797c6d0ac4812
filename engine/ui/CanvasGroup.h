#pragma once
// CanvasGroup: settings for a node and everything below it. Alpha multiplies down the tree (nested
// groups multiply); Interactable false makes the subtree refuse input (toggles, buttons, scroll views
// check it); BlocksRaycasts false lets the pointer pass through the subtree to what lies below. A
// component, owned by its node.

#include "engine/core/Component.h"

namespace Engine::UI {

class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool Interactable = true;
    bool BlocksRaycasts = true;

    // The product of the alphas of this group and every group above it.
    float EffectiveAlpha() const;
    // False when this group or any group above it is not interactable.
    bool EffectiveInteractable() const;

    // The alpha, interactable and blocking that apply to a node from the groups at and above it.
    static float AlphaAt(const Node& node);
    static bool InteractableAt(const Node& node);
    static bool BlocksRaycastsAt(const Node& node);

    void OnEnable() override;
    void OnDisable() override;

private:
    float _alpha = 1;
};

}  // namespace Engine::UI
