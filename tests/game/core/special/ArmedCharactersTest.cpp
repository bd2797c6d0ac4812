// Armed characters and their weapons: the level labels, the shots of each weapon, the death and
// revive of the player's fighter, and his change of look.

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/board/Floor.h"
#include "game/core/special/ArmedEnemy.h"
#include "game/core/special/ArmedLevelLabel.h"
#include "game/core/special/ArmedPlayer.h"
#include "game/core/special/Flamethrower.h"
#include "game/core/special/MachineGun.h"
#include "game/core/special/MeleeWeapon.h"
#include "game/core/special/Projectile.h"
#include "game/core/special/TowerElevator.h"
#include "game/core/special/TowerLevel.h"
#include "game/flow/app/LevelStage.h"
#include "game/flow/content/CharacterCategoryTemplate.h"
#include "game/flow/content/CharacterView.h"
#include "game/flow/content/ContentLoader.h"
#include "game/flow/content/LevelSettings.h"
#include "support/TowerTemplate.h"

using namespace Halvex::Core;
using Liftwell::Testing::TowerTemplate;

namespace {

// Builds a real tower level from the game's content through LevelStage. The raw pointers below are
// borrowed from that level; the fixture deletes none of them.
class ArmedCharacters : public ::testing::Test {
protected:
    ArmedCharacters() : stage(AppContent::Load(ContentLoader::DefaultContentDir())) {
        // One enemy of each weapon on floor 1, the player with a gun.
        settings = std::make_unique<LevelSettings>(ContentLoader::ParseLevel(
            TowerTemplate{5, "Gun", {{"1", "2m", "3f"}, {"4g"}}, 3}.Text(), "t.json"));
        // The cast gives null if the stage builds another kind of level, and the lines below rely
        // on it being a TowerLevel.
        level = dynamic_cast<TowerLevel*>(&stage.Build(*settings));
        World().StepFrames(2);  // every character's first frame
        // The busy places follow the order of the template, so "1", "2m" and "3f" become floor1[0]
        // with a melee weapon, floor1[1] with a machine gun and floor1[2] with a flamethrower. The
        // tests index them by that order.
        for (CharacterPlace* p : level->Floors[1]->GetBusyPlaces())
            floor1.push_back(dynamic_cast<ArmedEnemy*>(p->Character));
        gunner = dynamic_cast<ArmedEnemy*>(level->Floors[2]->GetBusyPlaces()[0]->Character);
        player = level->GetTowerElevator()->Player();
    }
    Engine::World& World() { return stage.GetWorld(); }
    // Counts the projectiles that exist under the level at this moment, not those fired so far: a
    // shot drops out of the count once it has arrived.
    int Shots() const {
        return static_cast<int>(level->GetNode().GetComponentsInChildren<Projectile>().size());
    }

    LevelStage stage;
    std::unique_ptr<LevelSettings> settings;
    TowerLevel* level = nullptr;
    std::vector<ArmedEnemy*> floor1;
    ArmedEnemy* gunner = nullptr;
    ArmedPlayer* player = nullptr;
};

TEST_F(ArmedCharacters, EachCarriesTheWeaponOfItsTemplate) {
    // The size is asserted first because everything below indexes these three enemies.
    ASSERT_EQ(floor1.size(), 3u);
    EXPECT_NE(dynamic_cast<MeleeWeapon*>(floor1[0]->GetWeapon()), nullptr);
    EXPECT_NE(dynamic_cast<MachineGun*>(floor1[1]->GetWeapon()), nullptr);
    EXPECT_NE(dynamic_cast<Flamethrower*>(floor1[2]->GetWeapon()), nullptr);
    EXPECT_EQ(floor1[0]->GetWeapon()->Type(), WeaponType::Melee);
    // The flamethrower counts as a Bullet weapon too, although it launches no projectile.
    for (ArmedEnemy* ranged : {floor1[1], floor1[2], gunner})
        EXPECT_EQ(ranged->GetWeapon()->Type(), WeaponType::Bullet);
    // The animation asks for the weapon's pose.
    EXPECT_EQ(floor1[1]->GetAnimator()->GetInteger(ArmedPlayer::WeaponIdAnimParameter),
              floor1[1]->GetWeapon()->AnimationId());
    EXPECT_EQ(floor1[0]->LevelText()->Text(), "1");
    EXPECT_EQ(player->LevelText()->Text(), "5");
}

TEST_F(ArmedCharacters, ThePlayersLabelShowsANewLevelHalfWayThroughItsPulse) {
    // The level itself changes at once; only the label waits. The old text still shows at 0.15 s
    // while the label is growing, the new one is there by 0.25 s, and by 0.55 s the scale is back
    // to 1.
    player->SetLevel(12);
    EXPECT_EQ(player->Level(), 12);
    World().StepSeconds(0.15);
    EXPECT_EQ(player->LevelText()->Text(), "5");
    EXPECT_GT(player->LevelText()->GetNode().LocalScale().x, 1.05f);
    World().StepSeconds(0.1);
    EXPECT_EQ(player->LevelText()->Text(), "12");
    World().StepSeconds(0.3);
    EXPECT_FLOAT_EQ(player->LevelText()->GetNode().LocalScale().x, 1.0f);

    floor1[0]->SetLevel(12);  // an enemy's label changes at once
    EXPECT_EQ(floor1[0]->LevelText()->Text(), "12");
}

TEST_F(ArmedCharacters, AMachineGunFiresABurstOfThree) {
    floor1[1]->GetWeapon()->Fire(player->GetNode().Position());
    // Shots leave 0.1 s, 0.13 s and 0.18 s after the trigger and each flies 0.2 s (frames of 1/60 s).
    const std::pair<int, int> expected[] = {{5, 0}, {7, 1}, {9, 2}, {12, 3}, {30, 0}};
    int at = 0;
    for (auto [frame, shots] : expected) {
        // The frames in the table are counted from the trigger, so only the difference is stepped:
        // 5, 2, 2, 3 and 18. In frames the shots leave at 6, 7.8 and 10.8 and arrive at 18, 19.8
        // and 22.8, which is why three are in the air after frame 12 and none after frame 30.
        World().StepFrames(frame - at);
        at = frame;
        EXPECT_EQ(Shots(), shots) << "after frame " << frame;
    }
}

TEST_F(ArmedCharacters, AttacksFireWhatTheirWeaponFires) {
    floor1[0]->Attack(*player);  // a melee blow fires nothing
    World().StepSeconds(0.5);
    EXPECT_EQ(Shots(), 0);

    gunner->Attack(*player);  // a gun: one shot 0.2 s (12 frames) after the attack starts
    // Stops one frame before the shot is due and then goes one frame past it, so both an early and
    // a late shot would be noticed.
    World().StepFrames(11);
    EXPECT_EQ(Shots(), 0);
    World().StepFrames(2);
    EXPECT_EQ(Shots(), 1);
    World().StepSeconds(0.3);
    EXPECT_EQ(Shots(), 0);  // gone on arrival

    // Fire shows as a particle effect instead of a projectile, so the attack is recognised by the
    // effect playing while the shot count stays at 0.
    auto* flame = dynamic_cast<Flamethrower*>(floor1[2]->GetWeapon());
    floor1[2]->Attack(*player);
    World().StepSeconds(0.25);
    EXPECT_TRUE(flame->FlameFX()->IsPlaying());
    EXPECT_EQ(Shots(), 0);
}

TEST_F(ArmedCharacters, DeathHidesTheLabelAndReviveBringsTheFighterBack) {
    floor1[0]->Die();
    EXPECT_TRUE(floor1[0]->IsDie());
    EXPECT_FALSE(floor1[0]->LevelText()->GetNode().ActiveSelf());
    EXPECT_TRUE(floor1[0]->GetAnimator()->GetBool(ArmedPlayer::DeathAnimParameter));

    player->Die();
    EXPECT_TRUE(player->IsDead());
    EXPECT_FALSE(player->LevelText()->GetNode().ActiveSelf());
    // Revive has to undo each thing death changed, the hidden label and the death parameter of the
    // animator, and leave the weapon's pose id in place so that the fighter stands with his weapon
    // again.
    player->Revive();
    EXPECT_FALSE(player->IsDead());
    EXPECT_TRUE(player->LevelText()->GetNode().ActiveSelf());
    EXPECT_FALSE(player->GetAnimator()->GetBool(ArmedPlayer::DeathAnimParameter));
    EXPECT_EQ(player->GetAnimator()->GetInteger(ArmedPlayer::WeaponIdAnimParameter),
              player->GetWeapon()->AnimationId());
}

TEST_F(ArmedCharacters, LevelUpTakesTheNextCategorysLookAndWrapsAfterTheLast) {
    // Starts from the last category, so the first LevelUp covers the wrap to Group1 and the second
    // an ordinary step to Group2.
    player->SetCategory(Category::Group12);
    player->LevelUp();
    EXPECT_EQ(player->GetCategory(), Category::Group1);
    player->LevelUp();
    EXPECT_EQ(player->GetCategory(), Category::Group2);
    auto* look = player->GetNode().GetComponent<CharacterCategoryTemplate>();
    // The category value alone would not prove a new look, so the prefab of the view now shown is
    // checked as well.
    EXPECT_EQ(look->View()->GetComponent<CharacterView>()->Prefab, "classic/Group2");
    // The animator is asked for again after the change of look: whichever one the player now
    // reports must carry the pose id of his weapon.
    EXPECT_EQ(player->GetAnimator()->GetInteger(ArmedPlayer::WeaponIdAnimParameter),
              player->GetWeapon()->AnimationId());
}

}  // namespace
