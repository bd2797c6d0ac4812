/*
 * Keeps the player's shop progress as lists of ids and answers questions about it by comparing
 * those lists with the catalogue. A record is either built fresh from the catalogue's defaults or
 * read from the store, then tied to the catalogue and mended before use. Unlocking and owning are
 * separate lists, and neither implies the other. Changes to them pass through AddAndNotify, which
 * raises the event.
 */
#include "game/flow/services/shop/ShopStorer.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/flow/storage/RecordLoader.h"
#include "game/flow/storage/RecordRepair.h"

namespace Halvex::Core {

namespace {

// Hands the pointer back so the constructor can check it inside its initialiser list, before the
// first dereference.
std::shared_ptr<const ShopSettings> Require(std::shared_ptr<const ShopSettings> settings) {
    if (!settings)
        throw std::invalid_argument(
            "ShopStorer: no ShopSettings given; load content/shop/shop.json with ShopContentLoader and pass "
            "it");
    return settings;
}

bool Contains(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// Members are initialised in declaration order, and _settings is declared after the lists. The
// move therefore happens last, once both lists have been read from `settings`.
ShopStorer::ShopStorer(std::shared_ptr<const ShopSettings> settings)
    : OpenedSkins(Require(settings)->GetDefaultOpenedSkins()),
      OpenedWeapons(settings->GetDefaultOpenedBackgrounds()),
      _settings(std::move(settings)) {}

std::unique_ptr<ShopStorer> ShopStorer::Load(Engine::IKeyValueStore& records,
                                             std::shared_ptr<const ShopSettings> settings) {
    Require(settings);
    LoadedRecord<ShopStorer> loaded =
        RecordLoader(records).Load<ShopStorer>([&] { return std::make_unique<ShopStorer>(settings); });
    // A fresh record got its settings and valid ids from the constructor; only one read from the
    // store still needs them attached and checked.
    if (loaded.Origin == RecordOrigin::Stored) loaded.Record->OnAfterDeserialize(settings);
    return std::move(loaded.Record);
}

void ShopStorer::OnAfterDeserialize(std::shared_ptr<const ShopSettings> settings) {
    _settings = Require(std::move(settings));
    if (!_settings->FindSkin(_currentSkinId)) {
        Engine::Log::Warningf(
            "ShopStorer: the selected skin {} is not in the shop catalogue (saved with an older one?); "
            "selecting skin {} instead",
            _currentSkinId, FirstElementId);
        // Assigned after the warning, so the message shows the old id.
        _currentSkinId = FirstElementId;
    }
    if (!_settings->FindBackground(_currentBackgroundId)) {
        Engine::Log::Warningf(
            "ShopStorer: the selected background {} is not in the shop catalogue (saved with an older one?); "
            "selecting background {} instead",
            _currentBackgroundId, FirstElementId);
        _currentBackgroundId = FirstElementId;
    }
    RecordRepair repair("ShopStorer");
    // ShopBadge treats a negative count as neither the first invitation nor a money threshold, so
    // the badge would never come due again.
    repair.Clamp("_numberOfIndicatorImpressions", _numberOfIndicatorImpressions, 0,
                 kMostIndicatorImpressions);
    if (!Contains(BoughtSkins, FirstElementId)) {
        repair.Note(
            fmt::format("BoughtSkins lacked skin {}, which every player owns; added it", FirstElementId));
        // Inserted in front with the rest kept: {3, 5} becomes {0, 3, 5}.
        BoughtSkins.insert(BoughtSkins.begin(), FirstElementId);
    }
    if (!Contains(BoughtBackgrounds, FirstElementId)) {
        repair.Note(fmt::format("BoughtBackgrounds lacked background {}, which every player owns; added it",
                                FirstElementId));
        BoughtBackgrounds.insert(BoughtBackgrounds.begin(), FirstElementId);
    }
}

// The list is updated before the event, so handlers already see the new id. The selection and
// badge setters do not come through here and raise nothing.
void ShopStorer::AddAndNotify(std::vector<int32_t>& list, int32_t id) {
    if (!Contains(list, id)) list.push_back(id);
    OnDataChanged.Raise(this);
}

void ShopStorer::OpenSkin(int32_t id) {
    AddAndNotify(OpenedSkins, id);
}
void ShopStorer::BuySkin(int32_t id) {
    AddAndNotify(BoughtSkins, id);
}
void ShopStorer::OpenBackground(int32_t id) {
    AddAndNotify(OpenedWeapons, id);
}
void ShopStorer::BuyBackground(int32_t id) {
    AddAndNotify(BoughtBackgrounds, id);
}

bool ShopStorer::IsSkinOpened(int32_t id) const {
    return Contains(OpenedSkins, id);
}
bool ShopStorer::IsSkinBought(int32_t id) const {
    return Contains(BoughtSkins, id);
}
bool ShopStorer::IsBackgroundOpened(int32_t id) const {
    return Contains(OpenedWeapons, id);
}
bool ShopStorer::IsBackgroundBought(int32_t id) const {
    return Contains(BoughtBackgrounds, id);
}

// With skins 0, 2 and 4 unlocked and 0 and 2 owned, this gives skin 4. Price and RewardedOnly are
// not considered, so callers must check them.
std::vector<ShopElement> ShopStorer::GetReadyToBuy() const {
    std::vector<ShopElement> ready;
    for (const ShopElement& skin : _settings->Skins)
        if (IsSkinOpened(skin.Id) && !IsSkinBought(skin.Id)) ready.push_back(skin);
    return ready;
}

std::vector<ShopElement> ShopStorer::GetClosedWeapons() const {
    std::vector<ShopElement> closed;
    for (const ShopElement& background : _settings->Backgrounds)
        if (!IsBackgroundOpened(background.Id)) closed.push_back(background);
    return closed;
}

int32_t ShopStorer::GetFirstClosedWeaponId() const {
    for (const ShopElement& background : _settings->Backgrounds)
        if (!IsBackgroundOpened(background.Id)) return background.Id;
    // No loaded element can have this id, because the content loader refuses ids below 0.
    return -1;
}

// Picks the same background as GetFirstClosedWeaponId. The empty answer has Id 0, like a real
// background, so check IsEmpty.
ShopElement ShopStorer::GetFirstClosedWeapon() const {
    for (const ShopElement& background : _settings->Backgrounds)
        if (!IsBackgroundOpened(background.Id)) return background;
    return ShopElement::Empty();
}

}  // namespace Halvex::Core
