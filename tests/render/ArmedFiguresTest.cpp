// Armed figures, without GL: every figure shape holds each weapon, each weapon looks different,
// a fighter's level plate floats over the head in the colours of his side, a beaten one falls.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "game/core/board/Floor.h"
#include "game/core/camera/GameplayCamera.h"
#include "game/core/special/ArmedEnemy.h"
#include "game/core/special/ArmedPlayer.h"
#include "game/core/special/TowerElevator.h"
#include "game/core/special/TowerLevel.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/LevelSettings.h"
#include "render/FigureBuilder.h"
#include "render/FigurePose.h"
#include "render/SceneCollector.h"
#include "render/SceneStyle.h"

namespace {

using namespace Liftwell::Render;
using Halvex::Core::CharacterLook;
using Halvex::Core::FigureShape;

// Solid primitives by colour: what a weapon adds to a figure.
std::multiset<std::tuple<float, float, float>> Colours(const DrawList& list) {
    // A multiset keeps how often a colour occurs, so two weapons with the same colours in
    // different numbers still count as different.
    std::multiset<std::tuple<float, float, float>> out;
    for (const auto& solids : list.Solids)
        for (const SolidInstance& s : solids) out.insert({s.Colour.r, s.Colour.g, s.Colour.b});
    return out;
}

// About what a figure covers on a phone's screen at the largest level.
constexpr float kPixelsPerUnit = 60;

// Each shape is built once without a weapon argument and once with each of four weapons. What a
// weapon adds is found by taking the bare figure's colours away from the armed one's; positions
// and sizes play no part in the comparison.
TEST(ArmedFigures, EveryShapeHoldsEachWeaponAndNoTwoWeaponsLookAlike) {
    const FigureBuilder builder(FigurePalette{});
    AnimatorState armed;
    armed.Armed = true;
    for (FigureShape shape :
         {FigureShape::Stickman, FigureShape::Blob, FigureShape::Block, FigureShape::Animal}) {
        SCOPED_TRACE(Halvex::Core::ToString(shape));
        CharacterLook look;
        look.Shape = shape;
        DrawList bare;
        builder.Build(look, FigurePose::Evaluate(armed, 0, 0), glm::mat4(1), 1, kPixelsPerUnit, bare);
        // Starts empty for each shape, so weapons are compared only on the same kind of figure.
        std::set<std::multiset<std::tuple<float, float, float>>> seen;
        for (WeaponLook weapon :
             {WeaponLook::Melee, WeaponLook::Gun, WeaponLook::MachineGun, WeaponLook::Flamethrower}) {
            // The three firearms share one id and so the same pose; only the `weapon` argument
            // below tells them apart.
            armed.WeaponId = weapon == WeaponLook::Melee ? 0 : 1;
            DrawList held;
            builder.Build(look, FigurePose::Evaluate(armed, 0, 0), glm::mat4(1), 1, kPixelsPerUnit, held,
                          weapon);
            EXPECT_GT(held.SolidCount(), bare.SolidCount());
            auto added = Colours(held);
            // Erasing by iterator removes one occurrence, where erasing by value would remove all
            // equal ones: {a, a, b, c} less {a, a, b} leaves {c}. This relies on the armed figure
            // keeping every colour of the bare one, at least as often.
            for (const auto& c : Colours(bare)) added.erase(added.find(c));
            // insert reports false when an earlier weapon added exactly the same colours.
            EXPECT_TRUE(seen.insert(added).second) << "a weapon looks like another";
        }
    }
}

// Evaluates poses at chosen times without a world or a clock: the state holds when an attack or a
// defeat began, and the second argument is the moment looked at.
TEST(ArmedFigures, AStrikeSwingsTheArmAShotKicksAndADefeatLaysTheFigureDown) {
    AnimatorState s;
    s.Armed = true;
    // Taken before any attack is set, as the resting pose that the swing is compared with.
    const FigurePose still = FigurePose::Evaluate(s, 10, 0);
    s.AttackSince = 10;
    EXPECT_NE(FigurePose::Evaluate(s, 10.1, 0).RightArmAim, still.RightArmAim);  // the blow
    // One second after the blow began the arm must be back where it was.
    EXPECT_FLOAT_EQ(FigurePose::Evaluate(s, 11, 0).RightArmAim, still.RightArmAim);
    // The attack still begins at 10; only the weapon changes, so the same moment now has to show a
    // shot.
    s.WeaponId = 1;
    EXPECT_GT(FigurePose::Evaluate(s, 10.25, 0).Recoil, 0);  // the shot, 0.2 s after the attack
    EXPECT_EQ(FigurePose::Evaluate(s, 11, 0).Recoil, 0);
    s.Dead = true;
    s.DeadSince = 10;
    EXPECT_NEAR(FigurePose::Evaluate(s, 12, 0).Pitch, 1.49f, 0.02f);  // on his back, and stays there
    // Checked 2 s and 10 s after the defeat, so a figure that got up again or kept turning would
    // fail.
    EXPECT_NEAR(FigurePose::Evaluate(s, 20, 0).Pitch, 1.49f, 0.02f);
}

// Builds a real level from JSON, collects one frame's draw list and looks for plates and digits by
// colour. Then the enemy dies and a second frame must have no plate of his colour.
TEST(ArmedFigures, LevelPlatesFloatOverTheFightersInTheColoursOfTheirSide) {
    using namespace Halvex::Core;
    LevelStage stage(AppContent::Load(ContentLoader::DefaultContentDir()));
    // A place refers to a character by its index in "characters": the level 5 player stands on the
    // first floor and the level 12 enemy on the second.
    const std::string text =
        R"({"Id":1,"Name":"t","Type":"Tower","ElevatorSide":"Left","Floors":2,"MaxSteps":-1,"Template":{)"
        R"("characters":[{"kind":"ArmedPlayer","category":"Group1","level":5,"weapon":"Gun"},)"
        R"({"kind":"ArmedEnemy","category":"Group2","level":12,"weapon":"Melee"}],)"
        R"("floors":[{"category":"Group1","position":[0,0,0],"parts":[{"location":"Right","position":[2,0,0],)"
        R"("width":2,"places":[{"position":[-0.5,0,0],"character":0}]}]},)"
        R"({"category":"Group2","position":[0,2,0],"parts":[{"location":"Right","position":[2,0,0],)"
        R"("width":2,"places":[{"position":[-0.5,0,0],"character":1}]}]}],)"
        R"("elevators":[{"kind":"Tower","side":"Left","width":2,"position":[0,0,0],)"
        R"("places":[{"position":[-0.5,0,0]},{"position":[0.5,0,0]}]}]}})";
    LevelSettings settings = ContentLoader::ParseLevel(text, "t.json");
    // The cast to a reference throws if the stage builds another kind of level, which fails the
    // test at this point.
    auto& level = dynamic_cast<TowerLevel&>(stage.Build(settings));
    stage.GetWorld().StepSeconds(0.5);  // first frames, the player's label pulse

    const SceneStyle style;
    SceneCollector collector(stage.Content().Looks, style);
    DrawList list;
    collector.Collect(stage.GetWorld(), *stage.Camera().GetCamera(), list);
    // Comparing the whole map demands exactly one plate per side; a missing plate leaves its key
    // out and fails as well. The two plate colours must differ, or each plate would count for both
    // sides.
    std::map<std::string, int> plates;
    for (const QuadInstance& q : list.Plates) {
        if (q.Colour == style.Fighters.PlayerPlate) plates["player"]++;
        if (q.Colour == style.Fighters.EnemyPlate) plates["enemy"]++;
    }
    EXPECT_EQ(plates, (std::map<std::string, int>{{"enemy", 1}, {"player", 1}}));
    // Levels 5 and 12 give the digits 5, 1 and 2. A multiset makes the order of drawing irrelevant
    // but still catches a digit drawn twice, and the colour check leaves out text in other
    // colours.
    std::multiset<char32_t> digits;
    for (const SymbolInstance& s : list.Symbols)
        if (s.Colour == style.Fighters.LabelText && s.Codepoint >= U'0' && s.Codepoint <= U'9')
            digits.insert(s.Codepoint);
    EXPECT_EQ(digits, (std::multiset<char32_t>{U'5', U'1', U'2'}));

    // Index 1 is the second floor in the JSON, where the enemy holds the only occupied place.
    auto* enemy = dynamic_cast<ArmedEnemy*>(level.Floors[1]->GetBusyPlaces()[0]->Character);
    enemy->Die();  // a beaten enemy's plate is gone
    // The world is not stepped in between, so the plate has to vanish in the very next frame
    // collected. The list is reused, so the plates of the first collection must be gone from it
    // too.
    collector.Collect(stage.GetWorld(), *stage.Camera().GetCamera(), list);
    int enemyPlates = 0;
    // The comparison adds 1 for each plate in the enemy's colour and 0 for others.
    for (const QuadInstance& q : list.Plates) enemyPlates += q.Colour == style.Fighters.EnemyPlate;
    EXPECT_EQ(enemyPlates, 0);
}

}  // namespace
