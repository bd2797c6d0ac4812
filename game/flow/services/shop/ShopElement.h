#pragma once
// ShopElement: one element of the shop catalogue, a character skin or a backdrop background. A
// read-only value record held by ShopSettings; lookups hand out copies. Icons are names the
// renderer resolves (a look such as "classic/Group1", or a Font Awesome icon such as "lock"); an
// empty icon lets the cell draw the element itself (the skin's look, the background's gradient).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/flow/content/CharacterTemplateBundle.h"
#include "game/flow/services/shop/ShopBackgroundLook.h"
#include "game/flow/services/shop/ShopElementType.h"

namespace Halvex::Core {

struct ShopElement {
    int32_t Id = 0;  // unique within its list; the record refers to elements by it
    std::string Name;
    ShopElementType Type = ShopElementType::Skin;
    int32_t Price = 0;  // coins
    std::string ActiveIcon;
    std::string InactiveIcon;
    std::shared_ptr<const CharacterTemplateBundle> TemplateBundle;  // a skin's character looks
    std::optional<ShopBackgroundLook> BackgroundSprite;             // a background's picture
    std::string ActiveIconWithOutline;
    bool RewardedOnly = false;  // got by watching a rewarded advertisement, not with coins
    bool IsOpen = false;        // unlocked from the start

    // The answer of a lookup that finds nothing: Id 0, nothing to show, every flag false.
    static ShopElement Empty() { return {}; }
    // Content always names its elements, so only the empty element has no name.
    bool IsEmpty() const { return Name.empty() && !TemplateBundle && !BackgroundSprite; }
};

}  // namespace Halvex::Core
