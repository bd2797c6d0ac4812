// The screen scope: builds the screen assets it is told to below its node, registers the manager,
// canvases and views, and the container injects their services; with no assets it builds nothing.

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "game/flow/app/UIScope.h"
#include "game/flow/content/ContentLoader.h"
#include "game/ui/framework/UIBaseCanvas.h"
#include "game/ui/framework/UIBaseManager.h"
#include "game/ui/framework/UIFieldReader.h"
#include "game/ui/framework/UIPanelView.h"
#include "game/ui/framework/UIScreenLibrary.h"

namespace Halvex::Core {
namespace {

// A service for the view to ask for. Its 40 differs from the view's own starting 0, so reading 40
// in the view proves the injection ran.
struct Wallet {
    int Coins = 40;
};

// A view with one injected service. The container calls Inject, which hands Construct back to the
// container, and that resolves the Wallet for Construct's parameter.
class WalletView : public FrameworkUI::UIPanelView {
public:
    // Passes on to the base so that the panel's own fields are bound too; this view adds none.
    static void BindFields(WalletView& self, FrameworkUI::UIFieldReader& field) {
        FrameworkUI::UIPanelView::BindFields(self, field);
    }
    void Inject(Engine::Container& c) override { c.Call(*this, &WalletView::Construct); }
    void Construct(Wallet& wallet) { Coins = wallet.Coins; }
    int Coins = 0;
};

TEST(UIScope, BuildsItsScreensAndTheContainerInjectsTheirViews) {
    Engine::World world;
    Engine::Container game("Game");
    Wallet wallet;
    // Registered in the outer container and not in the scope, so the view gets it only if the
    // scope's container looks in its parent.
    game.RegisterInstance<Wallet>(wallet);

    Engine::Node& ui = world.CreateNode("UI");
    auto& scope = ui.AddComponent<UIScope>();
    // The kind has to be known before Build, because the asset below names it and an unknown kind
    // is refused.
    scope.Kinds().Add<WalletView>("WalletView");
    auto library = std::make_shared<FrameworkUI::UIScreenLibrary>(ContentLoader::DefaultContentDir());
    library->Put("UITestScreens", R"({"name": "Screens", "components": [{"kind": "UIBaseManager"}],
      "children": [{"name": "Shop", "components": [{"kind": "UIBaseCanvas"}],
                    "children": [{"name": "Wallet", "components": [{"kind": "WalletView"}]}]}]})");
    scope.SetScreens(library, {"UITestScreens"});

    // Build creates the nodes and registers their components; injection is the separate step after
    // it, so it can reach everything that was built.
    Engine::Container& screens = scope.Build(&game);
    screens.InjectTree(ui);

    auto& view = screens.Resolve<WalletView>();
    EXPECT_EQ(view.Coins, 40);
    EXPECT_EQ(&view.GetNode(), ui.Find("Screens/Shop/Wallet"));
    EXPECT_EQ(screens.Resolve<FrameworkUI::UIBaseManager>().Screens().size(), 1u);
    // The canvas found from the view and the one registered in the container must be the same
    // object, not two of a kind.
    EXPECT_EQ(view.BaseCanvas(), &screens.Resolve<FrameworkUI::UIBaseCanvas>());
}

TEST(UIScope, WithoutScreenAssetsItBuildsNothing) {
    Engine::World world;
    Engine::Node& ui = world.CreateNode("UI");
    auto& scope = ui.AddComponent<UIScope>();
    Engine::Container& screens = scope.Build(nullptr);
    EXPECT_EQ(ui.ChildCount(), 0);
    // TryResolve reports a missing registration as null, which suits a scope that has no manager.
    EXPECT_EQ(screens.TryResolve<FrameworkUI::UIBaseManager>(), nullptr);
    // The registry is there even with no assets and no parent, already holding the standard kinds.
    EXPECT_NE(screens.Resolve<FrameworkUI::UIComponentRegistry>().Find("UIButton"), nullptr);
}

}  // namespace
}  // namespace Halvex::Core
