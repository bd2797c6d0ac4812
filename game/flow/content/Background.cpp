/*
 * Keeps a copy of the shop element whose id the shop record names as current. The shop services
 * must be injected first; after that a new selection shows only once UpdateView runs again.
 */
#include "game/flow/content/Background.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "game/flow/services/shop/ShopSettings.h"
#include "game/flow/services/shop/ShopStorer.h"

namespace Halvex::Core {

void Background::Inject(Engine::Container& c) {
    c.Call(*this, &Background::Initialize);
}

void Background::Initialize(ShopStorer& shopStorer, ShopSettings& shopSettings) {
    _shopStorer = &shopStorer;
    _shopSettings = &shopSettings;
}

void Background::UpdateView() {
    if (!_shopStorer || !_shopSettings) {
        Engine::Log::Errorf(
            "Background: UpdateView on '{}' before Initialize; inject the backdrop node (or call Initialize) "
            "first",
            GetNode().Name());
        return;
    }
    const int32_t id = _shopStorer->CurrentBackgroundId();
    if (const ShopElement* element = _shopSettings->FindBackground(id))
        _shown = *element;
    else
        _shown.reset();
}

const ShopBackgroundLook* Background::Look() const {
    // The pointer comes from the kept element, which the next UpdateView replaces or clears, so
    // fetch it anew instead of storing it.
    return _shown && _shown->BackgroundSprite ? &*_shown->BackgroundSprite : nullptr;
}

}  // namespace Halvex::Core
