// Chests and keys, without GL: a closed chest's lock and the bearer's key wear their category's
// colour and symbol, an opened chest's lock is gone and its lid swings up, and the reward rises
// above it with its amount.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "game/core/board/Floor.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/core/special/Chest.h"
#include "game/core/special/ChestLevel.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/LevelSettings.h"
#include "render/SceneCollector.h"
#include "render/SceneStyle.h"

namespace {

using namespace Liftwell::Render;
using namespace Halvex::Core;

// Matches on red, green and blue alone, because the vec3 conversion drops alpha, so a translucent
// plate still counts. The comparison is exact, so colours must reach the draw list unchanged from
// the look or style that supplies them.
int PlatesOf(const DrawList& list, const glm::vec3& colour) {
    return static_cast<int>(std::count_if(list.Plates.begin(), list.Plates.end(), [&](const QuadInstance& q) {
        return glm::vec3(q.Colour) == colour;
    }));
}

TEST(ChestFigures, LocksAndKeysWearTheirCategoryAndAnOpenedChestShowsItsReward) {
    LevelStage stage(AppContent::Load(ContentLoader::DefaultContentDir()));
    // A place's "character" is an index into "characters": the lower floor holds entry 0, the key
    // bearer in Group3, and the upper floor entry 1, the chest in Group5 with 40 money. The two
    // categories must differ, or the plate counts below could not tell the lock from the key.
    const std::string text =
        R"({"Id":1,"Name":"t","Type":"Chest","ElevatorSide":"Left","Floors":2,"MaxSteps":-1,"Template":{)"
        R"("characters":[{"kind":"ChestPlayer","category":"Group3"},)"
        R"({"kind":"Chest","category":"Group5","reward":{"Type":"Money","Value":40}}],)"
        R"("floors":[{"category":"Group1","position":[0,0,0],"parts":[{"location":"Right","position":[2,0,0],)"
        R"("width":2,"places":[{"position":[-0.5,0,0],"character":0}]}]},)"
        R"({"category":"Group2","position":[0,2,0],"parts":[{"location":"Right","position":[2,0,0],)"
        R"("width":2,"places":[{"position":[-0.5,0,0],"character":1}]}]}],)"
        R"("elevators":[{"kind":"Chest","side":"Left","width":2,"position":[0,0,0],)"
        R"("places":[{"position":[-0.5,0,0]},{"position":[0.5,0,0]}]}]}})";
    LevelSettings settings = ContentLoader::ParseLevel(text, "t.json");
    // Casting to a reference throws std::bad_cast when the stage builds another kind of level, so
    // the test ends here instead of running on with a wrong type.
    auto& level = dynamic_cast<ChestLevel&>(stage.Build(settings));
    stage.GetWorld().StepSeconds(0.1);

    const auto& looks = stage.Content().Looks;
    const CharacterLook* key = looks->Find("classic/Group3");
    const CharacterLook* lock = looks->Find("classic/Group5");
    ASSERT_TRUE(key && lock);
    const SceneStyle style;
    SceneCollector collector(looks, style);
    DrawList list;
    collector.Collect(stage.GetWorld(), *stage.Camera().GetCamera(), list);
    EXPECT_EQ(PlatesOf(list, lock->Body), 1);  // the lock
    EXPECT_EQ(PlatesOf(list, key->Body), 1);   // the key's bow
    const auto glyphs = [&](uint32_t glyph) {
        return std::count_if(list.Symbols.begin(), list.Symbols.end(),
                             [&](const SymbolInstance& s) { return s.Codepoint == glyph; });
    };
    // A lower bound is enough here: the symbol has to be present, while the plate counts above are
    // exact.
    EXPECT_GE(glyphs(lock->Glyph), 1);
    // Saved now because the second Collect fills the same list again.
    const size_t solidsShut = list.SolidCount();

    // Floors[1] is the upper floor, and its single place holds the chest.
    auto* chest = dynamic_cast<Chest*>(level.Floors[1]->GetBusyPlaces()[0]->Character);
    chest->Open();
    stage.GetWorld().StepSeconds(0.7);  // the lid is up and the reward shows
    // Collect has to replace what the list held. If it appended, the lock plate of the first pass
    // would still be counted below.
    collector.Collect(stage.GetWorld(), *stage.Camera().GetCamera(), list);
    EXPECT_EQ(PlatesOf(list, lock->Body), 0);  // the lock has sprung
    EXPECT_EQ(PlatesOf(list, glm::vec3(style.Chests.RewardPlate)), 1);
    // Joins the ASCII symbols in the reward's text colour in list order, so the amount must be
    // emitted from left to right. The limit of 128 leaves out any icon drawn in the same colour. A
    // reward value of 40 reads "+40".
    std::u32string amount;
    for (const SymbolInstance& s : list.Symbols)
        if (glm::vec3(s.Colour) == glm::vec3(style.Chests.RewardText) && s.Codepoint < 128)
            amount += s.Codepoint;
    EXPECT_EQ(amount, U"+40");
    EXPECT_EQ(list.SolidCount(), solidsShut);  // the same chest, its lid turned
}

}  // namespace
