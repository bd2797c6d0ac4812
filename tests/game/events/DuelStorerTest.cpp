// The duel record: building the league table, the place rule, the window around the player, the
// stored form and reloading, matchmaking, and when the duel opens and is offered.
#include "game/events/DuelStorer.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "game/events/DuelRules.h"

namespace {

using namespace Halvex::Core;

// `count` opponents, ids 1.., scores 100 x count down to 100, countries by turns.
std::shared_ptr<DuelSettings> SettingsWith(int count, int32_t startLevel = 9) {
    auto settings = std::make_shared<DuelSettings>();
    const char* countries[] = {"SE", "BR", "JP", "GH"};
    // Scores fall by 100 from one entry to the next, so the list starts in table order: with count
    // 3 the scores are 300, 200 and 100. A test can then work out a place from the player's score
    // alone.
    for (int i = 0; i < count; ++i)
        settings->Opponents.emplace_back(i + 1, "Opponent " + std::to_string(i + 1), countries[i % 4],
                                         100 * (count - i), 0, false);
    // Id 0 cannot clash with an opponent, since their ids start at 1. Place 0 and the false flag
    // are placeholders that Initialize replaces.
    settings->Player = DuelParticipant(0, "You", "", 0, 0, false);
    settings->StartLevel = startLevel;
    return settings;
}

TEST(DuelStorer, InitializeBuildsTheTableOnceFromTheSettings) {
    auto settings = SettingsWith(3);
    // The country XX, the place 9 and the false flag are all wrong on purpose. Initialize must
    // take the country from its argument, set the flag itself and get the place from sorting,
    // while id, name and score 150 come through unchanged.
    settings->Player = DuelParticipant(77, "You", "XX", 150, 9, false);
    DuelStorer duel(settings);
    EXPECT_FALSE(duel.IsInit());
    EXPECT_TRUE(duel.Participants().empty());

    duel.Initialize("NO");
    EXPECT_TRUE(duel.IsInit());
    EXPECT_EQ(duel.Player(), DuelParticipant(77, "You", "NO", 150, 3, true));
    ASSERT_EQ(duel.Participants().size(), 4u);
    // Scores 300, 200, the player's 150, 100.
    EXPECT_EQ(duel.Participants()[2], &duel.Player());
    // Opponents() keeps the order of the settings and only Participants() is sorted. Index 2 is
    // therefore still the opponent with 100, pushed from place 3 to 4 by the player's 150.
    EXPECT_EQ(duel.Opponents()[2].Place(), 4);

    duel.GetCurrentOpponent()->SetScore(20);  // the very entry the table holds
    // SetPlayerScore sorts the table again, which also brings in the opponent's new 20. The order
    // becomes 400, 200, 100, 20, and a second Initialize must not put the settings' scores back.
    duel.SetPlayerScore(400);
    duel.Initialize("SE");  // again: nothing changes
    EXPECT_EQ(duel.Player().Country(), "NO");
    EXPECT_EQ(duel.PlayerScore(), 400);
    EXPECT_EQ(duel.Opponents()[0].Score(), 20);
    EXPECT_EQ(duel.Participants().size(), 4u);
    // Comparing addresses shows that the table points at the record's own entries. If it held
    // copies, a score set through GetCurrentOpponent would never reach it.
    EXPECT_EQ(duel.Participants()[0], &duel.Player());
    EXPECT_EQ(duel.Participants()[3], &duel.Opponents()[0]);
}

TEST(DuelStorer, PlayerComesFirstAmongEqualScores) {
    DuelStorer duel(SettingsWith(5));  // 500 ... 100
    duel.Initialize("SE");
    // The player ties with the third opponent. With 500 and 400 above, the player takes place 3
    // and the tied opponent moves down to 4.
    duel.SetPlayerScore(300);
    EXPECT_EQ(duel.Player().Place(), 3);
    EXPECT_EQ(duel.Opponents()[2].Place(), 4);  // the opponent with 300
    duel.SetPlayerScore(500);
    EXPECT_EQ(duel.Player().Place(), 1);
    // A change without a re-sort shows at the next sort.
    duel.GetCurrentOpponent()->SetScore(501);
    EXPECT_EQ(duel.Player().Place(), 1);
    // Places are written by the sort and not worked out on reading, so the player kept place 1
    // although 501 already beat its 500.
    duel.SortParticipants();
    EXPECT_EQ(duel.Player().Place(), 2);
    // Places run from 1 without gaps and are not shared, even between equal scores.
    for (size_t i = 0; i < duel.Participants().size(); ++i)
        EXPECT_EQ(duel.Participants()[i]->Place(), static_cast<int32_t>(i) + 1);
}

TEST(DuelStorer, DisplayedWindowHoldsFourteenEachSideOfThePlayer) {
    struct Case {
        int32_t playerScore;  // among 39 opponents scoring 3900, 3800 ... 100
        int place;
        size_t shown;
        int firstPlace;
    };
    // The window is cut at the ends of the table and not filled up from the other side. Place 1
    // has nobody above, so 1 + 14 = 15 rows are shown; place 20 shows 14 + 1 + 14 = 29 rows from
    // place 6; place 40 shows 14 + 1 = 15 rows from place 26.
    const Case cases[] = {{5000, 1, 15, 1}, {2050, 20, 29, 6}, {0, 40, 15, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        DuelStorer duel(SettingsWith(39));
        duel.Initialize("SE");
        duel.SetPlayerScore(c.playerScore);
        ASSERT_EQ(duel.Player().Place(), c.place);
        const std::vector<DuelParticipant> shown = duel.GetDisplayedParticipants();
        ASSERT_EQ(shown.size(), c.shown);
        EXPECT_EQ(shown.front().Place(), c.firstPlace);
        for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i].Place(), shown[i - 1].Place() + 1);
        // The player's row is found by its distance from the first place shown: 20 - 6 = 14 in the
        // middle case. The window is a list of values, so this compares contents and not
        // addresses.
        EXPECT_EQ(shown[static_cast<size_t>(c.place - c.firstPlace)], duel.Player());
    }
    // Before Initialize there is no table to cut a window from, and the result is empty rather
    // than a lone player.
    DuelStorer empty(SettingsWith(39));
    EXPECT_TRUE(empty.GetDisplayedParticipants().empty());
}

TEST(DuelStorer, StoredFormListsTheFieldsInOrderAndReloadsTheTableSorted) {
    auto settings = SettingsWith(2);
    DuelStorer fresh(settings);
    EXPECT_STREQ(fresh.Key(), "duelStorer");
    // The name is still empty although the settings call the player "You": the settings' player is
    // not taken over until Initialize runs.
    EXPECT_EQ(fresh.ToStoredText(),
              R"({"_player":{"_id":0,"_name":"","_country":"","_score":0,"_isPlayer":false,"_place":0},)"
              R"("_currentOpponentIndex":0,"_currentLevel":0,"_isInit":false,"_isShowedTutorial":false,)"
              R"("_isPopupShown":false,"_levelAtWhichPopupIsShown":0,"_matches":0,"_opponents":[]})");

    Engine::MemoryKeyValueStore store;
    store.WriteText(DuelStorer::StoreKey, fresh.ToStoredText());
    EXPECT_TRUE(DuelStorer::Load(store, settings)->Participants().empty());  // no table yet

    DuelStorer duel(settings);
    duel.Initialize("GH");
    duel.SetCurrentOpponentIndex(1);
    duel.SetCurrentLevel(4);
    duel.SetIsShowedTutorial(true);
    duel.SetIsPopupShown(true);
    duel.SetLevelAtWhichPopupIsShown(18);
    duel.SetMatches(7);
    duel.SetPointOfEntry("icon");
    duel.GetCurrentOpponent()->SetScore(250);  // the lost-match rule: no re-sort yet
    // The text carries the places of the last sort. The second opponent is stored with place 2
    // although its 250 already beats the first one's 200.
    const std::string text = duel.ToStoredText();
    EXPECT_EQ(
        text,
        R"({"_player":{"_id":0,"_name":"You","_country":"GH","_score":0,"_isPlayer":true,"_place":3},)"
        R"("_currentOpponentIndex":1,"_currentLevel":4,"_isInit":true,"_isShowedTutorial":true,)"
        R"("_isPopupShown":true,"_levelAtWhichPopupIsShown":18,"_matches":7,"_opponents":[)"
        R"({"_id":1,"_name":"Opponent 1","_country":"SE","_score":200,"_isPlayer":false,"_place":1},)"
        R"({"_id":2,"_name":"Opponent 2","_country":"BR","_score":250,"_isPlayer":false,"_place":2}]})");

    store.WriteText(DuelStorer::StoreKey, text);
    // Load sorts the table it rebuilds, so the stale places in the text do not last: 250 comes
    // first, then 200, then the player's 0.
    auto loaded = DuelStorer::Load(store, settings);
    ASSERT_EQ(loaded->Participants().size(), 3u);
    EXPECT_EQ(loaded->Participants()[0]->Id(), 2);  // sorted before anyone reads it
    EXPECT_EQ(loaded->Opponents()[1].Place(), 1);
    EXPECT_EQ(loaded->Participants()[2], &loaded->Player());
    // The stored index 1 counts in Opponents(), not in the sorted table, so it still finds the
    // same opponent after that one has moved to the top.
    EXPECT_EQ(loaded->GetCurrentOpponent(), loaded->Participants()[0]);
    EXPECT_EQ(loaded->Matches(), 7);
    EXPECT_EQ(loaded->PointOfEntry(), "");  // not stored
    EXPECT_EQ(&loaded->Settings(), settings.get());
    // The loaded record is already sorted but the saved one is not, so both are sorted before
    // their texts are compared. After that a difference would mean that a field was lost on the
    // way.
    loaded->SortParticipants();
    duel.SortParticipants();
    EXPECT_EQ(loaded->ToStoredText(), duel.ToStoredText());
}

TEST(DuelStorer, OpponentIndexOutsideTheTableGivesNoOpponent) {
    DuelStorer duel(SettingsWith(2));
    EXPECT_EQ(duel.GetCurrentOpponent(), nullptr);  // no table yet
    duel.Initialize("SE");
    // With two opponents the valid indexes are 0 and 1. An index just past the end and a negative
    // one both give null, so callers have to check the result.
    duel.SetCurrentOpponentIndex(2);
    EXPECT_EQ(duel.GetCurrentOpponent(), nullptr);
    duel.SetCurrentOpponentIndex(-1);
    EXPECT_EQ(duel.GetCurrentOpponent(), nullptr);
    EXPECT_THROW(DuelStorer(nullptr), std::invalid_argument);
}

TEST(DuelRules, MatchmakingPicksAnyOpponentAndLevelAtRandom) {
    auto settings = SettingsWith(5);
    // Three default levels are enough, because the test looks at the chosen index and not at what
    // a level contains.
    settings->Database = std::make_shared<LevelDatabase>(
        LevelDatabase::LevelList{std::make_shared<LevelSettings>(), std::make_shared<LevelSettings>(),
                                 std::make_shared<LevelSettings>()});
    DuelStorer duel(settings);
    Engine::Random random(42);
    // The fallback 0 is also a valid index, so it does not tell a caller that nobody was picked.
    // Matchmake reports that case by returning false.
    EXPECT_EQ(duel.GetRandomOpponentIndex(random), 0);  // no table: nobody to pick

    {
        Engine::CaptureLog log;
        EXPECT_FALSE(DuelRules::Matchmake(duel, random));
        EXPECT_TRUE(log.Contains("DuelStorer::Initialize", Engine::LogLevel::Error));
    }
    duel.Initialize("SE");
    std::set<int32_t> opponents, levels;
    // The fixed seed makes the draws the same on each run. Two hundred of them give all five
    // opponents and all three levels room to turn up, the first and last index included.
    for (int i = 0; i < 200; ++i) {
        ASSERT_TRUE(DuelRules::Matchmake(duel, random));
        opponents.insert(duel.CurrentOpponentIndex());
        levels.insert(duel.CurrentLevel());
    }
    EXPECT_EQ(opponents, (std::set<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(levels, (std::set<int32_t>{0, 1, 2}));

    // No duel levels in the content: nothing changes.
    DuelStorer noLevels(SettingsWith(5));
    noLevels.Initialize("SE");
    // A refused match must leave the record as it was. Storing the opponent before checking for
    // levels would leave half a match behind.
    noLevels.SetCurrentOpponentIndex(3);
    Engine::CaptureLog log;
    EXPECT_FALSE(DuelRules::Matchmake(noLevels, random));
    EXPECT_EQ(noLevels.CurrentOpponentIndex(), 3);
    EXPECT_TRUE(log.Contains("\"Database\"", Engine::LogLevel::Error));
}

TEST(DuelRules, WelcomeIsOfferedEveryTenLevelsFromTheStartLevelOnceEach) {
    struct Case {
        int32_t startLevel;
        std::vector<int32_t> offeredAt;
    };
    // Levels here are zero-based indexes. Start level 9 is index 8, then 18, 28 and 38. Start
    // level 1 is index 0, yet no offer is made there and the first comes at 10.
    const Case cases[] = {{9, {8, 18, 28, 38}}, {1, {10, 20, 30, 40}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startLevel);
        DuelStorer duel(SettingsWith(3, c.startLevel));
        std::vector<int32_t> offered;
        for (int32_t level = 0; level <= 40; ++level) {
            // The call is more than a question: a true result is also remembered in the record, so
            // the same level asked again on the next line gives false.
            if (DuelRules::OfferWelcome(duel, level)) offered.push_back(level);
            EXPECT_FALSE(DuelRules::OfferWelcome(duel, level)) << "twice at " << level;
        }
        EXPECT_EQ(offered, c.offeredAt);
    }
}

TEST(DuelRules, UnlockedFromTheStartLevelAndBadgedUntilOpened) {
    DuelStorer duel(SettingsWith(3));
    EXPECT_FALSE(DuelRules::IsUnlocked(duel.Settings(), 7));
    EXPECT_TRUE(DuelRules::IsUnlocked(duel.Settings(), 8));  // level number 9
    EXPECT_FALSE(DuelRules::ShowsBadge(duel, 7));
    EXPECT_TRUE(DuelRules::ShowsBadge(duel, 8));
    // The level stays unlocked, so the badge goes away because of the popup flag alone. It needs
    // both an unlocked duel and an unopened popup.
    duel.SetIsPopupShown(true);
    EXPECT_FALSE(DuelRules::ShowsBadge(duel, 8));
}

TEST(DuelRules, MatchPointsFollowTheResultScreens) {
    auto settings = SettingsWith(3);  // opponents 300, 200, 100; the player 0
    DuelStorer duel(settings);
    duel.Initialize("SE");
    duel.SetCurrentOpponentIndex(1);

    // Won 4 to 3: 4 on the screen, 8 more for the tripled reward; the opponent gains nothing.
    DuelRules::CreditWin(duel, 4);
    EXPECT_EQ(duel.PlayerScore(), 4);
    // This adds only twice the points, 2 x 4 = 8, on top of the 4 from CreditWin. The tripled
    // total of 12 depends on both calls being made.
    DuelRules::CreditTripledWin(duel, 4);
    EXPECT_EQ(duel.PlayerScore(), 12);
    EXPECT_EQ(duel.GetCurrentOpponent()->Score(), 200);

    // Lost 3 to 3 (a tie is the opponent's): the opponent gains 3, unsorted until the next sort.
    duel.SetPlayerScore(198);  // place 3 of 4, right behind the opponent
    ASSERT_EQ(duel.Player().Place(), 3);
    // The loss goes to the opponent alone; the player's 198 stays as it is until a new opponent is
    // asked for.
    DuelRules::CreditLoss(duel, 3);
    EXPECT_EQ(duel.GetCurrentOpponent()->Score(), 203);
    EXPECT_EQ(duel.Player().Place(), 3);
    // Asking for a new opponent then gives the player its 3 and sorts: 201 stays behind 203.
    DuelRules::CreditNewOpponentAfterLoss(duel, 3);
    // The opponent's 3 points matter here: against its old 200 the player's 198 + 3 = 201 would
    // have taken place 2.
    EXPECT_EQ(duel.PlayerScore(), 201);
    EXPECT_EQ(duel.Player().Place(), 3);
    EXPECT_EQ(duel.GetCurrentOpponent()->Place(), 2);

    // A record with no current opponent credits nobody and says so.
    duel.SetCurrentOpponentIndex(9);
    Engine::CaptureLog log;
    // Index 9 lies outside the three opponents, so GetCurrentOpponent gives null. CreditLoss must
    // check for that before adding points.
    DuelRules::CreditLoss(duel, 3);
    EXPECT_TRUE(log.Contains("no current opponent", Engine::LogLevel::Error));
}

}  // namespace
