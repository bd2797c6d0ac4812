/*
 * Draws one catalogue entry and switches its state nodes to match the shop records. Initialize
 * copies the entry, keeps the services and fills in the parts that stay fixed: figure or swatch,
 * name, icons and price. UpdateView then reads ShopStorer and DataStorer for the part that
 * changes, and must be called again after a purchase, a new choice or a change in coins. Clicks
 * alter nothing here; they pass the cell itself to UIShopView.
 */
#include "game/ui/screens/UIShopElement.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/content/CharacterTemplateBundle.h"
#include "game/flow/services/shop/ShopStorer.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UIBackgroundSwatch.h"
#include "game/ui/screens/UICharacterFigure.h"
#include "game/ui/screens/UIShopView.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
// The Font Awesome icons a catalogue entry may name.
constexpr std::array<std::pair<std::string_view, uint32_t>, 6> kIcons{{
    {"lock", 0xF023},
    {"star", 0xF005},
    {"check", 0xF00C},
    {"question", 0xF128},
    {"gift", 0xF06B},
    {"video", 0xF03D},
}};
}  // namespace

// Fields read with Optional may be missing from a cell asset, so the code below tests a handle
// before using it.
void UIShopElement::BindFields(UIShopElement& self, UIFieldReader& field) {
    field("closedState", self.closedState);
    field.Optional("closedIcon", self.closedIcon);
    field("canBuyState", self.canBuyState);
    field.Optional("canBuyIcon", self.canBuyIcon);
    field("canBuyPriceText", self.canBuyPriceText);
    field("buyForMoneyButton", self.buyForMoneyButton);
    field("buyForRewardedButton", self.buyForRewardedButton);
    field("canBuyBackGo", self.canBuyBackGo);
    field("canBuyNotEnoughGo", self.canBuyNotEnoughGo);
    field("boughtState", self.boughtState);
    field.Optional("boughtIcon", self.boughtIcon);
    field.Optional("_useButton", self._useButton);
    field("usedState", self.usedState);
    field.Optional("usedIcon", self.usedIcon);
    field.Optional("_nameText", self._nameText);
    field.Optional("_figure", self._figure);
    field.Optional("_swatch", self._swatch);
    field.Handler("OnBuyButtonClick", self, &UIShopElement::OnBuyButtonClick);
    field.Handler("OnUseButtonClick", self, &UIShopElement::OnUseButtonClick);
}

// The entry is copied, but the view, the records and the advertisement manager are kept as
// pointers and must outlive the cell. They are stored before anything is drawn, because ApplyIcon
// reads _type and the entry's name, and UpdateView reads the records.
void UIShopElement::Initialize(UIShopView& uiShopView, const Core::ShopElement& element,
                               Core::DataStorer& dataStorer, Core::ShopStorer& shopStorer, ElementType type,
                               Core::IAdsManager& adsManager) {
    _uiShopView = &uiShopView;
    _shopElement = element;
    _dataStorer = &dataStorer;
    _shopStorer = &shopStorer;
    _type = type;
    _ads = &adsManager;

    // The element itself: a skin stands as its first category's figure, a background as its picture.
    if (_figure) {
        // The figure and the swatch are both set whatever the type: the one that does not apply
        // gets an empty look and is hidden, so a cell with both shows only one.
        _figure->SetSkin(type == ElementType::Skin ? element.TemplateBundle : nullptr);
        _figure->GetNode().SetActive(type == ElementType::Skin);
    }
    if (_swatch) {
        _swatch->SetLook(type == ElementType::Background ? element.BackgroundSprite : std::nullopt);
        _swatch->GetNode().SetActive(type == ElementType::Background);
    }
    if (_nameText) _nameText->SetText(element.Name);

    // The icons come after SetSkin above, since a name with a slash sets the look of that same
    // figure.
    ApplyIcon(closedIcon.Get(), element.InactiveIcon);
    for (Engine::UI::Image* icon : {canBuyIcon.Get(), boughtIcon.Get(), usedIcon.Get()}) {
        ApplyIcon(icon, element.ActiveIcon);
        // glm::quat takes w first, so this is the identity: a skin's icons lose any local rotation
        // the asset gave them.
        if (icon && type == ElementType::Skin) icon->GetNode().SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    if (canBuyPriceText) canBuyPriceText->SetText(std::to_string(element.Price));
    UpdateView();
}

// The name decides the target. "classic/Group1" has a slash and goes to the figure, for skins
// only; "star" is found in kIcons and puts code point 0xF005 on the image; a name found nowhere is
// logged and leaves the image as it was.
void UIShopElement::ApplyIcon(Engine::UI::Image* image, const std::string& name) {
    if (name.empty()) return;
    if (name.find('/') != std::string::npos) {
        if (_figure && _type == ElementType::Skin) _figure->SetLook(name);
        return;
    }
    auto it =
        std::find_if(kIcons.begin(), kIcons.end(), [&](const auto& icon) { return icon.first == name; });
    if (it == kIcons.end()) {
        Engine::Log::Warningf(
            "UIShopElement: '{}' names no icon the shop knows (the element '{}' shows without it)", name,
            _shopElement.Name);
        return;
    }
    // Tested only after the lookup, so an unknown name is logged even for a cell without this
    // image.
    if (!image) return;
    // The sprite is copied, changed and set back, so its other properties are kept.
    Engine::UI::Sprite sprite = image->GetSprite();
    sprite.Shape = Engine::UI::ShapeKind::Icon;
    sprite.IconCodePoint = it->second;
    image->SetSprite(sprite);
}

void UIShopElement::SetActive(Engine::UI::RectTransform* node, bool active) {
    if (node) node->GetNode().SetActive(active);
}

void UIShopElement::UpdateView() {
    if (!_shopStorer || !_dataStorer) return;
    const bool skin = _type == ElementType::Skin;
    const int32_t id = _shopElement.Id;
    // Skins and backgrounds have separate records, so an id means something only together with the
    // type.
    const bool opened = skin ? _shopStorer->IsSkinOpened(id) : _shopStorer->IsBackgroundOpened(id);
    const bool bought = skin ? _shopStorer->IsSkinBought(id) : _shopStorer->IsBackgroundBought(id);

    if (!opened && !bought) {
        SetActive(closedState.Get(), true);
        SetActive(canBuyState.Get(), false);
        SetActive(boughtState.Get(), false);
        SetActive(usedState.Get(), false);
    }
    if (!opened) return;

    SetActive(closedState.Get(), false);
    if (bought) {
        SetActive(canBuyState.Get(), false);
        const int32_t current = skin ? _shopStorer->CurrentSkinId() : _shopStorer->CurrentBackgroundId();
        // Being in use is a comparison with the current id, so a new choice affects two cells:
        // when it moves from 3 to 5, both need UpdateView, 3 to become owned and 5 to become used.
        SetActive(usedState.Get(), current == id);
        SetActive(boughtState.Get(), current != id);
        return;
    }
    SetActive(canBuyState.Get(), true);
    SetActive(boughtState.Get(), false);
    SetActive(usedState.Get(), false);
    if (buyForRewardedButton) buyForRewardedButton->GetNode().SetActive(_shopElement.RewardedOnly);
    if (buyForMoneyButton) buyForMoneyButton->GetNode().SetActive(!_shopElement.RewardedOnly);
    // A price equal to the coins is affordable: at price 100, 99 coins show the not-enough node
    // and disable the money button, while 100 coins enable it.
    const bool short_ = _dataStorer->Money() < _shopElement.Price;
    SetActive(canBuyNotEnoughGo.Get(), short_);
    SetActive(canBuyBackGo.Get(), !short_);
    if (buyForMoneyButton) buyForMoneyButton->SetEnable(!short_);
}

// Reads each node's own switch, so the answer does not depend on whether the shop above is
// visible. Closed is what remains when none of the other three is on, including when their handles
// are empty.
UIShopElement::Look UIShopElement::ShownLook() const {
    auto on = [](const Engine::Ref<Engine::UI::RectTransform>& r) { return r && r->GetNode().ActiveSelf(); };
    if (on(usedState)) return Look::Used;
    if (on(boughtState)) return Look::Bought;
    if (on(canBuyState)) return Look::CanBuy;
    return Look::Closed;
}

UIButton* UIShopElement::BuyForMoneyButton() const {
    return buyForMoneyButton.Get();
}
UIButton* UIShopElement::BuyForRewardedButton() const {
    return buyForRewardedButton.Get();
}
UIButton* UIShopElement::UseButton() const {
    return _useButton.Get();
}
bool UIShopElement::ShowsNotEnough() const {
    return canBuyNotEnoughGo && canBuyNotEnoughGo->GetNode().ActiveSelf();
}

// Before Initialize there is no view to forward to, and the click does nothing.
void UIShopElement::OnBuyButtonClick() {
    if (_uiShopView) _uiShopView->OnBuyButtonClickHandler(*this);
}

void UIShopElement::OnUseButtonClick() {
    if (_uiShopView) _uiShopView->OnUseButtonClickHandler(*this);
}

}  // namespace Halvex::FrameworkUI::HyperCasual
