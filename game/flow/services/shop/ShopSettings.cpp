/*
 * Answers catalogue queries by walking the skin or background list from the front, so list order
 * decides the order of ids and which duplicate wins. Lookups by id come as pointers or as copies
 * built on them.
 */
#include "game/flow/services/shop/ShopSettings.h"

namespace Halvex::Core {

namespace {

std::vector<int32_t> OpenedIds(const std::vector<ShopElement>& elements) {
    std::vector<int32_t> ids;
    for (const ShopElement& e : elements)
        if (e.IsOpen) ids.push_back(e.Id);
    return ids;
}

// The pointer refers into the vector, so it is valid only while that list is unchanged.
const ShopElement* Find(const std::vector<ShopElement>& elements, int32_t id) {
    for (const ShopElement& e : elements)
        if (e.Id == id) return &e;
    return nullptr;
}

}  // namespace

std::vector<int32_t> ShopSettings::GetDefaultOpenedSkins() const {
    return OpenedIds(Skins);
}

std::vector<int32_t> ShopSettings::GetDefaultOpenedBackgrounds() const {
    return OpenedIds(Backgrounds);
}

const ShopElement* ShopSettings::FindSkin(int32_t id) const {
    return Find(Skins, id);
}

const ShopElement* ShopSettings::FindBackground(int32_t id) const {
    return Find(Backgrounds, id);
}

// Returns a copy. The empty element also has Id 0, so test IsEmpty rather than the id to detect a
// miss.
ShopElement ShopSettings::GetSkinById(int32_t id) const {
    const ShopElement* e = FindSkin(id);
    return e ? *e : ShopElement::Empty();
}

ShopElement ShopSettings::GetBackgroundById(int32_t id) const {
    const ShopElement* e = FindBackground(id);
    return e ? *e : ShopElement::Empty();
}

}  // namespace Halvex::Core
