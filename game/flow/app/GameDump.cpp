/*
 * Prints the running game as one JSON object with its keys in a fixed order: the sequence, the
 * level, the money, the screens shown and the stored records. Parts that don't exist yet are
 * written as null so that lines stay comparable, while the hint's key appears only when there is a
 * hint. Money is asked of the live DataStorer, whereas the records are read straight from the
 * key-value store, so the two may differ until the next save.
 */
#include "game/flow/app/GameDump.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/storage/IKeyValueStore.h"
#include "game/core/LevelSequenceName.h"
#include "game/core/LevelType.h"
#include "game/core/board/Level.h"
#include "game/flow/app/AppLifetimeScope.h"
#include "game/flow/app/AppLoader.h"
#include "game/flow/app/GameApplication.h"
#include "game/flow/app/GameLifetimeScope.h"
#include "game/flow/app/GameManager.h"
#include "game/flow/app/ScreenProbe.h"
#include "game/flow/app/UIScope.h"
#include "game/flow/content/ILevelIndex.h"
#include "game/flow/content/LevelSettings.h"
#include "game/flow/storage/DataStorer.h"
#include "game/ui/screens/LevelTitle.h"
#include "game/ui/screens/UIGameplayView.h"

namespace Halvex::Core {

using Json = nlohmann::ordered_json;
using FrameworkUI::HyperCasual::LevelTitle;

namespace {

// Gives JSON null unless a level is running in a gameplay scene whose scope is built. The scope is
// found through the scene's root node, as GameApplication has no accessor for it.
Json LevelOf(GameApplication& app) {
    GameManager* game = app.Game();
    Level* level = game ? game->CurrentLevel() : nullptr;
    Engine::Node* scene = app.GetWorld().FindRoot(AppLoader::kGameplayScene);
    auto* scope = scene ? scene->GetComponent<GameLifetimeScope>() : nullptr;
    // The check for IsBuilt comes before the scope's container is used on the next line.
    if (!level || !scope || !scope->IsBuilt()) return nullptr;
    int index = scope->Scope().Resolve<ILevelIndex>().GetValue();
    Json out = Json::object();
    out["index"] = index;
    out["type"] = level->Settings ? ToString(level->Settings->Type) : nullptr;
    // A bonus level has one fixed title without a number; the other titles are made from the
    // index, as a stage in a tournament and as a level otherwise.
    switch (GameManager::Sequence) {
        case LevelSequenceName::Bonus:
            out["title"] = LevelTitle::Extra;
            break;
        case LevelSequenceName::Tournament:
            out["title"] = LevelTitle::Stage(index);
            break;
        default:
            out["title"] = LevelTitle::Level(index);
            break;
    }
    return out;
}

}  // namespace

Json GameDump::Line(GameApplication& app) {
    Json line = Json::object();
    line["sequence"] = ToString(GameManager::Sequence);
    line["level"] = LevelOf(app);
    // Read once the gameplay scene has resolved the records: a dump never creates one early.
    if (app.Game() && AppLoader::_appScopeInstance && AppLoader::_appScopeInstance->IsBuilt())
        line["money"] = AppLoader::_appScopeInstance->Scope().Resolve<DataStorer>().Money();
    else
        line["money"] = nullptr;
    UIScope* screens = app.Screens();
    // Before the gameplay scene is loaded there is no screen scope, and the probe is given null in
    // place of a list.
    line["shown"] = ScreenProbe(screens ? &screens->Loaded() : nullptr).Shown();
    // The hint on screen, only while one is shown: the floor it points at (0 is the bottom floor).
    if (screens)
        for (const auto& loaded : screens->Loaded())
            if (auto* view = dynamic_cast<FrameworkUI::HyperCasual::UIGameplayView*>(loaded.Component.Get()))
                if (auto floor = view->ShownHintFloor(); floor && view->GetNode().ActiveInHierarchy())
                    line["hint"] = {{"floor", *floor}};
    Json records = Json::object();
    Engine::IKeyValueStore& store = app.Records();
    for (const char* key : kRecordKeys) {
        // A key that was never stored becomes null, which keeps it distinct from a stored empty
        // text, printed as "".
        if (!store.HasKey(key)) {
            records[key] = nullptr;
            continue;
        }
        std::string text = store.ReadText(key, "");
        // Parsing with exceptions off marks bad text as discarded instead of throwing. So a stored
        // {"a":1} is nested as an object and 12 becomes a number, while abc is not JSON and is
        // printed as the string "abc".
        Json stored = Json::parse(text, nullptr, false);
        records[key] = stored.is_discarded() ? Json(text) : stored;
    }
    line["records"] = std::move(records);
    return line;
}

}  // namespace Halvex::Core
