#pragma once
// ShopSettings: the shop catalogue, read once at start-up from content/shop/ (ShopContentLoader) and
// registered in the application scope; read-only after loading, shared by the shop record, the
// levels (their skin) and the backdrop. Skins and backgrounds are listed in display order.

#include <cstdint>
#include <string>
#include <vector>

#include "game/flow/services/shop/ShopElement.h"

namespace Halvex::Core {

class ShopSettings {
public:
    std::string ShopElementPrefab;  // the shop cell template, by name
    std::vector<ShopElement> Skins;
    std::vector<ShopElement> Backgrounds;

    // Ids of the elements with IsOpen, in list order.
    std::vector<int32_t> GetDefaultOpenedSkins() const;
    std::vector<int32_t> GetDefaultOpenedBackgrounds() const;

    // The first element with that id, or the empty element.
    ShopElement GetSkinById(int32_t id) const;
    ShopElement GetBackgroundById(int32_t id) const;
    // The same, or nullptr when no element has that id.
    const ShopElement* FindSkin(int32_t id) const;
    const ShopElement* FindBackground(int32_t id) const;

    int BackgroundsCount() const { return static_cast<int>(Backgrounds.size()); }
};

}  // namespace Halvex::Core
