/*
 * Insets the Root rect of each canvas held by the manager on the same node, so that tall screens
 * keep their content off the unsafe edges. Pixel insets become canvas units through each scaler's
 * reference height, and nothing is kept between runs.
 */
#include "game/ui/framework/UltraWideScreenSupport.h"

#include "engine/app/Screen.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIBaseManager.h"
#include "game/ui/framework/UIFieldReader.h"

namespace Halvex::FrameworkUI {

void UltraWideScreenSupport::BindFields(UltraWideScreenSupport& self, UIFieldReader& field) {
    field.RequireOnNode<UIBaseManager>(
        "the safe-area fitting works on the canvases of the manager on its node");
    field("_safeArea", self._safeArea);
}

void UltraWideScreenSupport::Fit() {
    const Engine::Screen& screen = GetWorld().GetScreen();
    const float width = static_cast<float>(screen.Width());
    const float height = static_cast<float>(screen.Height());
    // Height is tested first, so the division never meets zero. At 1080 × 1920 the ratio is 0.5625
    // and nothing changes; at 1080 × 2400 it is 0.45 and the fitting goes on.
    if (height <= 0 || width / height >= MaxFittedRatio) return;
    const Engine::SafeArea& safe = screen.GetSafeArea();
    auto* manager = GetNode().GetComponent<UIBaseManager>();
    if (!manager) return;
    for (auto& canvas : manager->Screens()) {
        Engine::UI::RectTransform* root = canvas ? canvas->Root() : nullptr;
        if (!root) continue;
        auto* scaler = canvas->GetNode().GetComponent<Engine::UI::CanvasScaler>();
        const float reference = scaler ? scaler->ReferenceResolution.y : 1920.0f;
        // With a reference of 1920, a height of 2400 and safe.Y of 60 the lower inset is 1920 × 60
        // / 2400 = 48. Both offsets are replaced, not added to, so running again gives the same
        // result.
        root->SetOffsetMin({0, reference * safe.Y / height});
        root->SetOffsetMax({0, -(reference * ((height - safe.Height) * 0.5f / height))});
    }
}

}  // namespace Halvex::FrameworkUI
