/*
 * Runs the shop between opening and closing. Show rebuilds both lists of cells from the catalogue
 * through the factory, and Hide drops them again. The buy and use handlers take the cell
 * concerned, check ownership in the shop storer, change the stored choice, and then bring the
 * preview or the background, the save and the cells up to date from that stored state. The stored
 * ids are therefore the single source of what is shown, and they have to change before anything is
 * redrawn. Construct must have run before Show or a handler is used.
 */
#include "game/ui/screens/UIShopView.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/board/Level.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/content/Background.h"
#include "game/flow/services/ads/IAdsManager.h"
#include "game/flow/services/shop/ShopSettings.h"
#include "game/flow/services/shop/ShopStorer.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/framework/UIButton.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/screens/UICharacterFigure.h"
#include "game/ui/screens/UIShopElement.h"
#include "game/ui/screens/UIShopElementFactory.h"

namespace Halvex::FrameworkUI::HyperCasual {

namespace {
// The selected tab's marker stands raised; the selected tab's back is white, the other one grey-blue.
const glm::vec2 kSelectedTabMarker{0, 15};
const glm::vec2 kTabMarker{0, 0};
const glm::vec4 kSelectedTabBack{1, 1, 1, 1};
// The components are 243/255 and 251/255, so the unselected back is just slightly darker than
// white.
const glm::vec4 kTabBack{0.9529412f, 0.9529412f, 0.9843137f, 1};

const char* kNotWatched = "NO REWARD: THE VIDEO WAS NOT WATCHED TO THE END";
const char* kNoVideo = "NO VIDEO IS READY: TRY AGAIN LATER";

void SetActive(Engine::UI::RectTransform* rect, bool active) {
    if (rect) rect->GetNode().SetActive(active);
}

// The marker is taken to be the first child of the tab's node, so the order of children in the
// screen asset matters. A tab without children is left alone.
void PlaceMarker(UIButton* tab, const glm::vec2& position) {
    if (!tab || tab->GetNode().ChildCount() == 0) return;
    Engine::UI::RectTransform::Ensure(*tab->GetNode().Child(0)).SetAnchoredPosition(position);
}
}  // namespace

// Fields read with Optional may be absent from a layout; the methods below test them for null
// before use. The handler strings are the names under which the click methods are offered to the
// asset.
void UIShopView::BindFields(UIShopView& self, UIFieldReader& field) {
    UIBaseView::BindFields(self, field);
    field.Optional("_getMoneyButton", self._getMoneyButton);
    field.Optional("_closeButton", self._closeButton);
    field("_skinsButton", self._skinsButton);
    field("_backgroundsButton", self._backgroundsButton);
    field("_skinsButtonBack", self._skinsButtonBack);
    field("_backgroundsButtonBack", self._backgroundsButtonBack);
    field("_skinsScrollRect", self._skinsScrollRect);
    field("_backgroundsScrollRect", self._backgroundsScrollRect);
    field("_skinsContent", self._skinsContent);
    field("_backgroundsContent", self._backgroundsContent);
    field("_previewCharacters", self._previewCharacters);
    field.Optional("_previewFX", self._previewFX);
    field("_buyFX", self._buyFX);
    field.Optional("_messageText", self._messageText);
    field.Handler("OnSkinsButtonClick", self, &UIShopView::OnSkinsButtonClick);
    field.Handler("OnBackgroundsButtonClick", self, &UIShopView::OnBackgroundsButtonClick);
    field.Handler("ClickGetMoneyButtonHandler", self, &UIShopView::ClickGetMoneyButtonHandler);
    field.Handler("ClickCloseButtonHandler", self, &UIShopView::ClickCloseButtonHandler);
}

void UIShopView::Inject(Engine::Container& c) {
    c.Call(*this, &UIShopView::Construct);
}

// Keeps plain pointers and owns none of the services. They are all set together, which is why Show
// tests just one of them to know that the rest are there.
void UIShopView::Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager,
                           Core::IAdsManager& ads, Core::ShopSettings& shopSettings,
                           Core::ShopStorer& shopStorer, UIShopElementFactory& uiShopElementFactory,
                           Core::Background& background) {
    _dataStorer = &dataStorer;
    _gameManager = &gameManager;
    _ads = &ads;
    _shopSettings = &shopSettings;
    _shopStorer = &shopStorer;
    _uiShopElementFactory = &uiShopElementFactory;
    _background = &background;
}

void UIShopView::Show() {
    if (!_shopStorer) {
        Engine::Log::Error("UIShopView: its services were not injected (Construct); the shop stays closed");
        return;
    }
    _shopStorer->SetIsShowNotification(false);  // the menu's shop badge goes out
    Say("");
    UIBaseView::Show();
    // Only the lists are switched here. The tab markers and backs are not touched, and agree with
    // the skins list because Hide selected the skins tab on the last closing.
    SetActive(_skinsScrollRect.Get(), true);
    SetActive(_backgroundsScrollRect.Get(), false);
    // Built afresh each time: closing destroyed the earlier cells.
    Clear(_skinElements);
    Clear(_backgroundsElements);
    Fill(_skinsContent.Get(), true, _skinElements);
    Fill(_backgroundsContent.Get(), false, _backgroundsElements);
    // Both redraws read the stored ids, so the shop opens on what the player currently uses.
    UpdatePreview();
    _background->UpdateView();
    if (_getMoneyButton) _getMoneyButton->GetNode().SetActive(false);
}

// Selecting the skins tab before the base class hides the view resets markers, backs and lists
// together, so a shop closed on backgrounds opens on skins next time.
void UIShopView::Hide() {
    Clear(_skinElements);
    Clear(_backgroundsElements);
    OnSkinsButtonClick();
    UIBaseView::Hide();
}

void UIShopView::ClickCloseButtonHandler() {
    Hide();
}

// Appends one cell per catalogue entry, in catalogue order. The cell gets this view and the
// services through Initialize before it is stored, so each cell in the list is ready for Refresh.
void UIShopView::Fill(Engine::UI::RectTransform* content, bool skins,
                      std::vector<Engine::Ref<UIShopElement>>& into) {
    if (!content) return;
    const auto& entries = skins ? _shopSettings->Skins : _shopSettings->Backgrounds;
    for (const Core::ShopElement& entry : entries) {
        UIShopElement* cell = _uiShopElementFactory->Create(content->GetNode());
        if (!cell) return;  // the factory said why; the list stays as far as it got
        cell->Initialize(*this, entry, *_dataStorer, *_shopStorer,
                         skins ? UIShopElement::ElementType::Skin : UIShopElement::ElementType::Background,
                         *_ads);
        into.emplace_back(cell);
    }
}

void UIShopView::Clear(std::vector<Engine::Ref<UIShopElement>>& cells) {
    for (auto& cell : cells) {
        // A handle can be empty when its node was destroyed elsewhere; such cells are skipped, and
        // the list is emptied in either case.
        if (!cell) continue;
        // Out of the list's layout at once; freed at the end of the frame.
        cell->GetNode().SetActive(false);
        cell->GetNode().Destroy();
    }
    cells.clear();
}

void UIShopView::Refresh(const std::vector<Engine::Ref<UIShopElement>>& cells) {
    for (auto& cell : cells)
        if (cell) cell->UpdateView();
}

// Sets every visible part of both tabs from one flag, so exactly one list is active afterwards.
// With skins true the skins marker sits at y 15 and the backgrounds marker at 0; with false they
// swap.
void UIShopView::SelectTab(bool skins) {
    PlaceMarker(_skinsButton.Get(), skins ? kSelectedTabMarker : kTabMarker);
    PlaceMarker(_backgroundsButton.Get(), skins ? kTabMarker : kSelectedTabMarker);
    if (_skinsButtonBack) _skinsButtonBack->SetColor(skins ? kSelectedTabBack : kTabBack);
    if (_backgroundsButtonBack) _backgroundsButtonBack->SetColor(skins ? kTabBack : kSelectedTabBack);
    SetActive(_skinsScrollRect.Get(), skins);
    SetActive(_backgroundsScrollRect.Get(), !skins);
}

void UIShopView::OnSkinsButtonClick() {
    SelectTab(true);
}

void UIShopView::OnBackgroundsButtonClick() {
    SelectTab(false);
}

// The selected tab has no field of its own: the active flag of the skins list is the record of it.
// ActiveSelf is asked, so the answer concerns the list's own flag.
bool UIShopView::ShowsSkins() const {
    return _skinsScrollRect && _skinsScrollRect->GetNode().ActiveSelf();
}

// Buys by coins or by advertisement, depending on the element. Something already owned is ignored
// first, so a repeated click costs nothing. The coin path finishes within this call, while the
// advertisement path finishes later in the callback and leaves the coins untouched.
void UIShopView::OnBuyButtonClickHandler(UIShopElement& element) {
    const bool skin = element.Type() == UIShopElement::ElementType::Skin;
    const int32_t id = element.Id();
    if (skin ? _shopStorer->IsSkinBought(id) : _shopStorer->IsBackgroundBought(id)) return;
    Say("");

    if (element.RewardedOnly()) {
        if (!_ads->RewardedAvailable()) {
            Say(kNoVideo);
            return;
        }
        // The cell may be gone when the advertisement ends (the shop closed meanwhile): the purchase
        // is kept by its element, not by the cell.
        Engine::Ref<UIShopView> self(this);
        const Core::ShopElement entry = element.Element();
        _ads->ShowRewarded(skin ? kSkinPlacement : kBackgroundPlacement, [self, entry, skin](bool watched) {
            if (!self) return;
            if (!watched) {
                Engine::Log::Infof("UIShopView: '{}' not taken: the rewarded advertisement was not watched",
                                   entry.Name);
                self->Say(kNotWatched);
                return;
            }
            self->CompletePurchase(entry.Id, skin);
        });
        return;
    }
    const int32_t money = _dataStorer->Money();
    // A price equal to the balance is accepted: with 500 coins, a price of 500 leaves 0 and goes
    // through, while 501 gives -1 and stops here.
    if (money - element.Price() < 0) return;  // the coin button is disabled then too
    // The coins are taken before CompletePurchase because its save must cover both the new balance
    // and the new element.
    _dataStorer->SetMoney(money - element.Price());
    CompletePurchase(id, skin);
}

// The common end of both ways of paying; it charges nothing itself. The current id is set before
// UpdatePreview or the background's UpdateView, since the preview looks up the stored id and would
// otherwise still show the old skin.
void UIShopView::CompletePurchase(int32_t id, bool skin) {
    if (skin) {
        _shopStorer->SetCurrentSkinId(id);
        _shopStorer->BuySkin(id);
        UpdatePreview();
    } else {
        _shopStorer->SetCurrentBackgroundId(id);
        _shopStorer->BuyBackground(id);
        _background->UpdateView();
    }
    // Saved before the shop shows it as owned: a quit or a crash from here on keeps the purchase.
    Save();
    for (auto& fx : _buyFX)
        if (fx) fx->Play();
    if (_previewFX) _previewFX->Play();
    // Both lists are refreshed whichever kind was bought, because the coins spent may put elements
    // of the other list out of reach.
    Refresh(_backgroundsElements);
    Refresh(_skinElements);
}

// Switches to an element already owned and refuses any other. No coins move, so refreshing the
// list of that kind is enough: the old choice loses its mark and the new one gains it.
void UIShopView::OnUseButtonClickHandler(UIShopElement& element) {
    const int32_t id = element.Id();
    Say("");
    if (element.Type() == UIShopElement::ElementType::Skin) {
        if (!_shopStorer->IsSkinBought(id)) return;
        _shopStorer->SetCurrentSkinId(id);
        UpdatePreview();
        Save();
        Refresh(_skinElements);
    } else {
        if (!_shopStorer->IsBackgroundBought(id)) return;
        _shopStorer->SetCurrentBackgroundId(id);
        _background->UpdateView();
        Save();
        Refresh(_backgroundsElements);
    }
}

// Grants coins for a fully watched advertisement. The balance is read again inside the callback,
// so changes made while the video ran are kept: 250 coins at that moment become 1250.
void UIShopView::ClickGetMoneyButtonHandler() {
    Say("");
    if (!_ads->RewardedAvailable()) {
        Say(kNoVideo);
        return;
    }
    Engine::Ref<UIShopView> self(this);
    _ads->ShowRewarded(kGetMoneyPlacement, [self](bool watched) {
        if (!self) return;
        if (!watched) {
            self->Say(kNotWatched);
            return;
        }
        self->_dataStorer->SetMoney(self->_dataStorer->Money() + kFreeMoney);
        self->Save();
        if (self->_getMoneyButton) self->_getMoneyButton->GetNode().SetActive(false);
        // Backgrounds cost coins too, so both lists learn what the player can afford now.
        Refresh(self->_skinElements);
        Refresh(self->_backgroundsElements);
    });
}

// Carries the stored skin to the preview figures and to the levels. Either level may be null and
// is then skipped, so this can run before a next level exists.
void UIShopView::UpdatePreview() {
    const Core::ShopElement skin = _shopSettings->GetSkinById(_shopStorer->CurrentSkinId());
    for (auto& figure : _previewCharacters)
        if (figure) figure->SetSkin(skin.TemplateBundle);
    if (Core::Level* level = _gameManager->CurrentLevel()) level->UpdateCharacterTemplates();
    if (Core::Level* level = _gameManager->NextLevel()) level->UpdateCharacterTemplates();
}

void UIShopView::Save() {
    _gameManager->SaveDataToStore();
}

// An empty message hides the line as well as clearing it. The handlers start with Say("") so that
// an old refusal doesn't linger beside a new action.
void UIShopView::Say(const std::string& message) {
    if (!_messageText) return;
    _messageText->SetText(message);
    _messageText->GetNode().SetActive(!message.empty());
}

// Text counts as a message only while its node is active, which matches how Say hides an empty
// one.
std::string UIShopView::Message() const {
    return _messageText && _messageText->GetNode().ActiveSelf() ? _messageText->GetText() : std::string();
}

}  // namespace Halvex::FrameworkUI::HyperCasual
