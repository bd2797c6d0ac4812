#pragma once
// ShopStorer: the saved shop record: the selected skin and background, the shop badge and which
// skins and backgrounds the player has unlocked and owns. Stored under "shopStorerPlayerPrefs" as
// compact JSON of its fields in VisitFields order; the settings and the event are never written.
// An application-wide singleton owned by the application scope.
//
// "Weapons" in OpenedWeapons and the closed-weapon queries are the backgrounds: the names are kept
// because the stored text uses them.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/storage/IKeyValueStore.h"
#include "game/flow/services/shop/ShopElement.h"
#include "game/flow/services/shop/ShopSettings.h"
#include "game/flow/storage/StoredRecord.h"

namespace Halvex::Core {

class ShopStorer final : public StoredRecord<ShopStorer> {
public:
    static constexpr const char* StoreKey = "shopStorerPlayerPrefs";
    // The skin and the background every player owns from the start.
    static constexpr int32_t FirstElementId = 0;

    // A fresh record: selects and owns skin 0 and background 0, and has opened what the catalogue
    // opens from the start. Throws std::invalid_argument without settings.
    explicit ShopStorer(std::shared_ptr<const ShopSettings> settings);
    ShopStorer(const ShopStorer&) = delete;
    ShopStorer& operator=(const ShopStorer&) = delete;

    // Loads the record through RecordLoader: fresh when nothing usable is stored, otherwise parsed
    // and then OnAfterDeserialize(settings).
    static std::unique_ptr<ShopStorer> Load(Engine::IKeyValueStore& records,
                                            std::shared_ptr<const ShopSettings> settings);

    // The after-load step: attaches the settings and mends what the game cannot use, each with a
    // warning. A selected skin or background that the catalogue no longer has (a record saved with
    // an older catalogue) falls back to id 0, so the characters can still be dressed; the badge
    // count is kept to 0 … 5; the owned lists regain id 0, which every player owns. Unknown ids in
    // the lists are kept: the queries only walk the catalogue, and a later one may list them again.
    void OnAfterDeserialize(std::shared_ptr<const ShopSettings> settings);

    // The number of badge thresholds (NumberOfIndicatorImpressions stops there).
    static constexpr int32_t kMostIndicatorImpressions = 5;

    // Sender; raised by every Open…/Buy… call, also when the id was there already.
    Engine::Event<ShopStorer*> OnDataChanged;

    // Each adds the id to its list when it is not there yet.
    void OpenSkin(int32_t id);
    void BuySkin(int32_t id);
    void OpenBackground(int32_t id);
    void BuyBackground(int32_t id);

    // Skins, in catalogue order, that are unlocked and not owned.
    std::vector<ShopElement> GetReadyToBuy() const;
    // Backgrounds, in catalogue order, that are not unlocked.
    std::vector<ShopElement> GetClosedWeapons() const;
    // The id of the first of them, or -1 when every background is unlocked.
    int32_t GetFirstClosedWeaponId() const;
    // The first of them, or the empty element.
    ShopElement GetFirstClosedWeapon() const;

    // The selected elements of the catalogue; the empty element when the id names none.
    ShopElement CurrentSkin() const { return _settings->GetSkinById(_currentSkinId); }
    ShopElement CurrentBackground() const { return _settings->GetBackgroundById(_currentBackgroundId); }

    const ShopSettings& Settings() const { return *_settings; }
    int32_t CurrentSkinId() const { return _currentSkinId; }
    void SetCurrentSkinId(int32_t value) { _currentSkinId = value; }
    int32_t CurrentBackgroundId() const { return _currentBackgroundId; }
    void SetCurrentBackgroundId(int32_t value) { _currentBackgroundId = value; }
    bool IsShowNotification() const { return _isShowNotification; }
    void SetIsShowNotification(bool value) { _isShowNotification = value; }
    int32_t NumberOfIndicatorImpressions() const { return _numberOfIndicatorImpressions; }
    void SetNumberOfIndicatorImpressions(int32_t value) { _numberOfIndicatorImpressions = value; }

    const std::vector<int32_t>& GetOpenedSkins() const { return OpenedSkins; }
    const std::vector<int32_t>& GetBoughtSkins() const { return BoughtSkins; }
    const std::vector<int32_t>& GetOpenedBackgrounds() const { return OpenedWeapons; }
    const std::vector<int32_t>& GetBoughtBackgrounds() const { return BoughtBackgrounds; }
    bool IsSkinOpened(int32_t id) const;
    bool IsSkinBought(int32_t id) const;
    bool IsBackgroundOpened(int32_t id) const;
    bool IsBackgroundBought(int32_t id) const;

    // The persisted fields, in stored order (see RecordJson).
    template <class Self, class Visitor>
    static void VisitFields(Self& self, Visitor&& field) {
        field("_currentSkinId", self._currentSkinId);
        field("_currentBackgroundId", self._currentBackgroundId);
        field("_isShowNotification", self._isShowNotification);
        field("_numberOfIndicatorImpressions", self._numberOfIndicatorImpressions);
        field("OpenedSkins", self.OpenedSkins);
        field("BoughtSkins", self.BoughtSkins);
        field("OpenedWeapons", self.OpenedWeapons);
        field("BoughtBackgrounds", self.BoughtBackgrounds);
    }

private:
    void AddAndNotify(std::vector<int32_t>& list, int32_t id);

    int32_t _currentSkinId = FirstElementId;
    int32_t _currentBackgroundId = FirstElementId;
    bool _isShowNotification = false;           // the shop badge is due
    int32_t _numberOfIndicatorImpressions = 0;  // badge thresholds passed so far (0 … 5)
    std::vector<int32_t> OpenedSkins;
    std::vector<int32_t> BoughtSkins{FirstElementId};
    std::vector<int32_t> OpenedWeapons;  // the backgrounds unlocked
    std::vector<int32_t> BoughtBackgrounds{FirstElementId};

    std::shared_ptr<const ShopSettings> _settings;  // attached, never written
};

}  // namespace Halvex::Core
