#pragma once
// Background: the backdrop behind the building. It shows the shop background the player has
// selected: UpdateView takes the current background of the shop record and keeps that element, whose
// BackgroundSprite the renderer draws; nothing is shown when the id names no background. A
// component on the game scene's backdrop node, owned by it.

#include <optional>

#include "engine/core/Component.h"
#include "game/flow/services/shop/ShopElement.h"

namespace Halvex::Core {

class ShopSettings;
class ShopStorer;

class Background : public Engine::Component {
public:
    void Inject(Engine::Container& c) override;
    void Initialize(ShopStorer& shopStorer, ShopSettings& shopSettings);

    // Shows the shop record's current background. Called when the session starts and by the shop
    // screen when a background is previewed or chosen.
    void UpdateView();

    // The background shown, or none.
    const std::optional<ShopElement>& Shown() const { return _shown; }
    // What the renderer draws: the shown background's picture, or nullptr for a bare backdrop.
    const ShopBackgroundLook* Look() const;

private:
    std::optional<ShopElement> _shown;
    ShopStorer* _shopStorer = nullptr;
    ShopSettings* _shopSettings = nullptr;
};

}  // namespace Halvex::Core
