#pragma once
// UIShopView: the shop: two tabs (character skins, backgrounds), one cell per catalogue entry, and a
// live preview: the chosen skin on the preview figures and on the characters of the current and next
// levels, the chosen background behind the building. Cells are built each time the shop opens and
// destroyed when it closes. Buying takes the coins (or a watched rewarded advertisement), puts the
// element in use at once and saves the records. A component on the view's node, owned by that node.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/framework/UIBaseView.h"

namespace Engine {
class Container;
class ParticleSystem;
namespace UI {
class Image;
class RectTransform;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Halvex::Core {
class Background;
class DataStorer;
class GameManager;
class IAdsManager;
class ShopSettings;
class ShopStorer;
}  // namespace Halvex::Core

namespace Halvex::FrameworkUI {
class UIButton;
}

namespace Halvex::FrameworkUI::HyperCasual {

class UICharacterFigure;
class UIShopElement;
class UIShopElementFactory;

class UIShopView : public UIBaseView {
public:
    static inline const char* kSkinPlacement = "BuySpecialSkin";
    static inline const char* kBackgroundPlacement = "BuySpecialBackground";
    static inline const char* kGetMoneyPlacement = "GetMoneyInShop";
    static constexpr int32_t kFreeMoney = 1000;

    static void BindFields(UIShopView& self, UIFieldReader& field);

    void Inject(Engine::Container& c) override;
    void Construct(Core::DataStorer& dataStorer, Core::GameManager& gameManager, Core::IAdsManager& ads,
                   Core::ShopSettings& shopSettings, Core::ShopStorer& shopStorer,
                   UIShopElementFactory& uiShopElementFactory, Core::Background& background);

    void Show() override;
    void Hide() override;

    void OnBuyButtonClickHandler(UIShopElement& element);
    void OnUseButtonClickHandler(UIShopElement& element);
    void OnSkinsButtonClick();
    void OnBackgroundsButtonClick();
    void ClickGetMoneyButtonHandler();
    void ClickCloseButtonHandler();

    const std::vector<Engine::Ref<UIShopElement>>& SkinElements() const { return _skinElements; }
    const std::vector<Engine::Ref<UIShopElement>>& BackgroundElements() const { return _backgroundsElements; }
    bool ShowsSkins() const;
    // The line that tells the player why nothing changed (an advertisement not watched), or "".
    std::string Message() const;

private:
    // Builds one list's cells.
    void Fill(Engine::UI::RectTransform* content, bool skins, std::vector<Engine::Ref<UIShopElement>>& into);
    static void Clear(std::vector<Engine::Ref<UIShopElement>>& cells);
    static void Refresh(const std::vector<Engine::Ref<UIShopElement>>& cells);
    void SelectTab(bool skins);
    // Puts the bought element in use, saves the records and refreshes both lists.
    void CompletePurchase(int32_t id, bool skin);
    void UpdatePreview();
    void Save();
    void Say(const std::string& message);

    Engine::Ref<UIButton> _getMoneyButton;
    Engine::Ref<UIButton> _closeButton;  // its handler is bound in the asset; named for tools
    Engine::Ref<UIButton> _skinsButton;
    Engine::Ref<UIButton> _backgroundsButton;
    Engine::Ref<Engine::UI::Image> _skinsButtonBack;
    Engine::Ref<Engine::UI::Image> _backgroundsButtonBack;
    Engine::Ref<Engine::UI::RectTransform> _skinsScrollRect;
    Engine::Ref<Engine::UI::RectTransform> _backgroundsScrollRect;
    Engine::Ref<Engine::UI::RectTransform> _skinsContent;
    Engine::Ref<Engine::UI::RectTransform> _backgroundsContent;
    std::vector<Engine::Ref<UICharacterFigure>> _previewCharacters;
    Engine::Ref<Engine::ParticleSystem> _previewFX;           // played on every purchase
    std::vector<Engine::Ref<Engine::ParticleSystem>> _buyFX;  // all played on every purchase
    Engine::Ref<Engine::UI::Text> _messageText;
    std::vector<Engine::Ref<UIShopElement>> _skinElements;
    std::vector<Engine::Ref<UIShopElement>> _backgroundsElements;

    Core::DataStorer* _dataStorer = nullptr;
    Core::GameManager* _gameManager = nullptr;
    Core::IAdsManager* _ads = nullptr;
    Core::ShopSettings* _shopSettings = nullptr;
    Core::ShopStorer* _shopStorer = nullptr;
    UIShopElementFactory* _uiShopElementFactory = nullptr;
    Core::Background* _background = nullptr;
};

}  // namespace Halvex::FrameworkUI::HyperCasual
