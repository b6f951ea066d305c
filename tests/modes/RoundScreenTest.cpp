#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "collection/ChestroomController.h"
#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "modes/CupData.h"
#include "platform/runtime/Transform.h"
#include "tests/modes/RoundScreenFixture.h"

namespace {

using modes_testing::RoundScreenFixture;
using Trevant::Features::EliminationRace::EliminationRacePlayerSpot;
using Trevant::Features::EliminationRace::EliminationRaceScreen;

class RoundScreenTest : public RoundScreenFixture {
protected:
    std::string CounterText() const { return remain->remainCountText ? remain->remainCountText->text() : ""; }
    std::vector<std::string> InterstitialTypes() const {
        std::vector<std::string> types;
        for (const auto& call : KelmorTarvo::Kit().GetAds().Calls())
            if (call.kind == engine::kit::AdCall::Kind::Interstitial) types.push_back(call.placement.value_or(""));
        return types;
    }
};

// Round 1: six racers, three qualify. Every racer floats at its place; the last three sink from
// the last place up, each before the counter shows how many still float; only the first three
// wear a badge and the qualified floatie; the camera goes to the player's spot only when he
// qualified, and the score shows after the sequence.
TEST_F(RoundScreenTest, TheEliminatedSinkFromTheLastPlaceUpWhileTheCounterRunsDown) {
    for (int playerPlace : {2, 5}) {
        SCOPED_TRACE(playerPlace);
        const bool qualified = playerPlace <= 3;
        const engine::Vector3 cameraStart = scenery->cameraContainer->position();
        PlayRound(1, playerPlace);
        ASSERT_TRUE(StepUntil([this] { return scenery->IsShowing(); }, 1000));
        EXPECT_EQ(CounterText(), "6");
        for (int i = 0; i < kSpots; ++i) {
            EliminationRacePlayerSpot& spot = *spots[static_cast<std::size_t>(i)];
            EXPECT_TRUE(spot.gameObject().activeSelf()) << i;
            EXPECT_EQ(spot.badgeImage->gameObject().activeSelf(), i <= 2) << i;
            EXPECT_EQ(spot.FloatieMeshRenderer->sharedMaterial(), i < 3 ? qualifiedMaterial : eliminatedMaterial) << i;
            EXPECT_EQ(spot.youTag->activeSelf(), i == playerPlace - 1) << i;
        }
        EXPECT_EQ(spots[0]->badgeImage->sprite(), screen->rankSprites[0]);
        EXPECT_TRUE(fin->gameObject().activeSelf());

        std::vector<int> sunk;
        std::vector<std::string> counts;
        bool counterMatched = true;
        EXPECT_TRUE(StepUntil(
            [&] {
                for (int i = kSpots - 1; i >= 0; --i)
                    if (spots[static_cast<std::size_t>(i)]->FxSplash->activeSelf() &&
                        std::find(sunk.begin(), sunk.end(), i) == sunk.end()) {
                        sunk.push_back(i);
                        counterMatched = counterMatched && CounterText() == std::to_string(i);
                    }
                if (counts.empty() || counts.back() != CounterText()) counts.push_back(CounterText());
                return Shown(screen->DoubleRewardButton);
            },
            1000));
        EXPECT_EQ(sunk, (std::vector<int>{5, 4, 3}));
        EXPECT_EQ(counts, (std::vector<std::string>{"6", "5", "4", "3"}));
        EXPECT_TRUE(counterMatched);
        const engine::Vector3 expectedCamera =
            qualified ? spots[static_cast<std::size_t>(playerPlace - 1)]->cameraPosTransform->position() : cameraStart;
        EXPECT_LT(engine::Vec::Distance(scenery->cameraContainer->position(), expectedCamera), 1e-3f);
        // The fins dive away before the camera moves.
        StepSeconds(0.5);
        EXPECT_FALSE(fin->gameObject().activeSelf());

        ASSERT_TRUE(WaitForWayOn());
        WayOn()->Press();
        ASSERT_TRUE(WaitForLeaving());
        EXPECT_FALSE(scenery->IsShowing());
        for (EliminationRacePlayerSpot* spot : spots) EXPECT_FALSE(spot->gameObject().activeSelf());
        EXPECT_LT(engine::Vec::Distance(scenery->cameraContainer->position(), cameraStart), 1e-3f);
        BackToFirstRound();
    }
}

// What a round pays by outcome, through the way on each offers: the coins of the race once, the
// league experience of a podium place and of a won cup, and whether the round was passed and the
// cup won.
TEST_F(RoundScreenTest, EachOutcomePaysTheRaceOnceAndLeadsOn) {
    using Button = engine::Ref<engine::ui::Button> EliminationRaceScreen::*;
    int nextLevels = 0;
    engine::Subscription next = EventBus::OnNextLevel->Subscribe([&nextLevels] { ++nextLevels; });
    const struct Case {
        const char* name;
        int round, place;
        bool chests;
        int xp;  // podium place and won cup
        Button wayOn;
        const char* nextLabel;
        bool passed, cupWon, pack;
    } cases[] = {
        {"qualified 1st in round 1", 1, 1, true, 200, &EliminationRaceScreen::NextRaceButton, "", true, false, false},
        {"qualified in the last round, chests on", 3, 1, true, 200 + 500, &EliminationRaceScreen::NextRaceButton,
         "CONTINUE", true, true, false},
        {"qualified in the last round, chests off: the pack", 3, 1, false, 200 + 500,
         &EliminationRaceScreen::ClaimCardPackButton, "NEXT ROUND", true, true, true},
        {"eliminated 5th", 1, 5, true, 0, &EliminationRaceScreen::RestartButton, "", false, false, false},
        {"eliminated 3rd in round 2", 2, 3, true, 50, &EliminationRaceScreen::RestartButton, "", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configuration->ClashChestsConfig.Config().IsEnabled = c.chests;
        configuration->SkinShop.Config().IsEnabled = false;
        const int coinsBefore = Coins(), xpBefore = Xp(), levelsBefore = nextLevels, packsBefore = packsOpened;
        const int cupBefore = cups->CurrentCupNumber();
        PlayRound(c.round, c.place, 50, 20, 10);
        ASSERT_TRUE(WaitForWayOn());
        // The score's count-up ends on the race's total.
        StepSeconds(3.0);
        EXPECT_EQ(screen->totalRewardAmount->text(), "80");
        EXPECT_EQ(Xp() - xpBefore, c.xp);
        EXPECT_EQ(screen->XpGranted(), c.xp);
        engine::ui::Button* way = WayOn();
        ASSERT_EQ(way, (screen->*c.wayOn).get());
        if (*c.nextLabel) {
            EXPECT_EQ(screen->NextRaceButtonText->text(), c.nextLabel);
        }
        way->Press();
        way->Press();
        ASSERT_TRUE(WaitForLeaving());
        EXPECT_EQ(Coins() - coinsBefore, 80);
        EXPECT_EQ(nextLevels - levelsBefore, c.passed ? 1 : 0);
        EXPECT_EQ(cups->CurrentCupNumber() - cupBefore, c.cupWon ? 1 : 0);
        EXPECT_EQ(packsOpened - packsBefore, c.pack ? 1 : 0);
        BackToFirstRound();
    }
}

// The rank shows a sprite for the podium, granting its experience once the rank has popped in,
// and the place with its postfix at half size beyond it; the banner tells the outcome and the
// position coins' line names the place.
TEST_F(RoundScreenTest, TheRankShowsTheSpriteOnThePodiumAndThePlaceBeyondIt) {
    const struct Case {
        int place;
        int sprite;  // -1: the place as text
        const char* rankText;
        int xp;
        const char* banner;
        const char* placeLine;
    } cases[] = {
        {2, 1, "", 100, "Qualified!", "2nd PLACE:"},
        {5, -1, "5<size=50%>th", 0, "Eliminated!", "5th PLACE:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        const int xpBefore = Xp();
        PlayRound(1, c.place);
        ASSERT_TRUE(StepUntil([this] { return screen->rankGroup->activeSelf(); }, 1000));
        EXPECT_EQ(Xp(), xpBefore);
        EXPECT_EQ(screen->rankImage->gameObject().activeSelf(), c.sprite >= 0);
        EXPECT_EQ(screen->rankText->gameObject().activeSelf(), c.sprite < 0);
        if (c.sprite >= 0) {
            EXPECT_EQ(screen->rankImage->sprite(), screen->rankSprites[static_cast<std::size_t>(c.sprite)]);
        } else {
            EXPECT_EQ(screen->rankText->text(), c.rankText);
        }
        StepSeconds(0.3);
        EXPECT_EQ(Xp() - xpBefore, c.xp);
        const bool qualified = c.sprite >= 0;
        const engine::Ref<engine::ui::TextLabel>& banner =
            qualified ? screen->qualifiedTextObject : screen->eliminatedTextObject;
        ASSERT_TRUE(StepUntil([&] { return banner->gameObject().activeSelf(); }, 1000));
        EXPECT_EQ(banner->text(), c.banner);
        EXPECT_FALSE((qualified ? screen->eliminatedBanner : screen->qualifiedBanner)->gameObject().activeSelf());
        EXPECT_TRUE(StepUntil([&] { return screen->scoreInfoLabelText->text() == c.placeLine; }, 2000));
        ASSERT_TRUE(WaitForWayOn());
        WayOn()->Press();
        ASSERT_TRUE(WaitForLeaving());
        BackToFirstRound();
    }
}

// With the record's switch off the win's interstitial comes before the banner and the
// elimination's after it; with it on, after the way on instead.
TEST_F(RoundScreenTest, TheInterstitialsFollowTheRecordsPlacement) {
    auto& ads = KelmorTarvo::Kit().GetAds();
    ads.SetInterstitialDisplaySeconds(1.0);
    const struct Case {
        bool after;
        int place;
        std::vector<std::string> types;
    } cases[] = {
        {false, 1, {"before_leaderboard"}},
        {false, 5, {"before_leaderboard"}},
        {true, 1, {"after_elimination"}},
        {true, 5, {"after_elimination"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.after) + "/" + std::to_string(c.place));
        configuration->AdsConfig.Config().ShowFsAfterEliminationScreen = c.after;
        const std::size_t before = InterstitialTypes().size();
        PlayRound(1, c.place);
        // The opening wait, then the win asks for its ad before any banner; the elimination's
        // banner shows first.
        ASSERT_TRUE(StepUntil([&] { return InterstitialTypes().size() > before || screen->rankGroup->activeSelf(); }, 1000));
        const bool adFirst = InterstitialTypes().size() > before;
        EXPECT_EQ(adFirst, !c.after && c.place == 1);
        ASSERT_TRUE(WaitForWayOn());
        if (c.after) {
            EXPECT_EQ(InterstitialTypes().size(), before);
        }
        WayOn()->Press();
        ASSERT_TRUE(WaitForLeaving());
        const std::vector<std::string> all = InterstitialTypes();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.types);
        BackToFirstRound();
    }
}

// A watched video pays the race's coins once, multiplied; on the last round it opens the card
// pack whatever the chest setting (the pack's claim pays nothing again). A failed video only
// gives the buttons back.
TEST_F(RoundScreenTest, TheDoubleRewardPaysOnceMultiplied) {
    auto& ads = KelmorTarvo::Kit().GetAds();
    ads.SetRewardedAvailable(true);
    configuration->SkinShop.Config().IsEnabled = false;
    const struct Case {
        int round;
        bool chests;
    } cases[] = {{1, true}, {3, true}, {3, false}};
    for (const auto [round, chests] : cases) {
        SCOPED_TRACE(std::to_string(round) + (chests ? " with chests" : " without chests"));
        configuration->ClashChestsConfig.Config().IsEnabled = chests;
        const int before = Coins(), packsBefore = packsOpened, cupBefore = cups->CurrentCupNumber();
        PlayRound(round, 1, 50, 20, 10);
        ASSERT_TRUE(WaitForWayOn());
        EXPECT_EQ(screen->doubleRewardAmount->text(), "160");
        ads.ScriptRewarded({engine::kit::RewardedOutcome::ClosedEarly, 0.5});
        screen->DoubleRewardButton->Press();
        StepSeconds(1.0);
        EXPECT_EQ(Coins(), before);
        EXPECT_TRUE(Shown(screen->DoubleRewardButton));
        ads.ScriptRewarded({engine::kit::RewardedOutcome::Rewarded, 0.5});
        screen->DoubleRewardButton->Press();
        StepSeconds(1.0);
        EXPECT_EQ(Coins() - before, 160);
        EXPECT_EQ(WayOn(), nullptr);
        EXPECT_FALSE(Shown(screen->DoubleRewardButton));
        ASSERT_TRUE(WaitForLeaving());
        EXPECT_EQ(Coins() - before, 160);
        // The last round's pack books the cup on its way back to the menu.
        EXPECT_EQ(packsOpened - packsBefore, round == 3 ? 1 : 0);
        EXPECT_EQ(cups->CurrentCupNumber() - cupBefore, round == 3 ? 1 : 0);
        BackToFirstRound();
    }
}

// A race without coins offers no double reward and no count-up, and the next button leaves at once.
TEST_F(RoundScreenTest, ARoundWithoutCoinsSkipsTheCountUpAndLeavesAtOnce) {
    PlayRound(1, 1, 0, 0, 0);
    ASSERT_TRUE(WaitForWayOn());
    EXPECT_FALSE(Shown(screen->DoubleRewardButton));
    EXPECT_FALSE(screen->scoreGroup->activeSelf());
    EXPECT_EQ(screen->totalRewardAmount->text(), "0");
    WayOn()->Press();
    // The round is left on the next update, without the wait before leaving.
    EXPECT_TRUE(StepUntil([this] { return !elimination->QualificationEnded(); }, 2));
}

// The chest room is offered on the way on only with three keys, its record's switch and a passed
// round; the worldwide leaderboard only to a qualified player from the record's race on.
TEST_F(RoundScreenTest, TheChestRoomAndTheLeaderboardAreOfferedOnlyWhereTheyAreDue) {
    configuration->Chestroom.Config().FirstTimeAppearance = 0;
    configuration->Chestroom.Config().ShowPopupInsideEliminationRace = true;
    auto& hybrid = configuration->HybridMeta.Config();
    hybrid.WorldwideLeaderboardEnabled = true;
    hybrid.WorldwideLeaderboardFirstTimeAppearance = 2;
    int boardsShown = 0;
    engine::Subscription shown = EventBus::OnWorldWideLeaderboardShow->Subscribe([&boardsShown] { ++boardsShown; });
    const struct Case {
        int keys, place, raceNum;
        bool chestRoom, board;
    } cases[] = {
        {3, 1, 0, true, false},  // RaceNum 1 after the passed round: before the board's race
        {2, 1, 3, false, true},
        {3, 5, 3, false, false},  // an eliminated player sees neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.keys) + "/" + std::to_string(c.place));
        ChestroomController::KeysCount(c.keys);
        ::RaceSettings settings = DataManager::GetRaceSettings();
        settings.RaceNum = c.raceNum;
        DataManager::SetRaceSettings(settings);
        const int boardsBefore = boardsShown;
        PlayRound(1, c.place);
        ASSERT_TRUE(WaitForWayOn());
        WayOn()->Press();
        bool roomOpened = false;
        StepUntil(
            [&] {
                if (ui->CurrentPopup() == chestRoom) roomOpened = true;
                return roomOpened || leaves > leavesBeforeWayOn;
            },
            3000);
        EXPECT_EQ(roomOpened, c.chestRoom);
        if (!roomOpened) {
            EXPECT_EQ(boardsShown - boardsBefore, c.board ? 1 : 0);
        }
        if (roomOpened) chestRoom->Close(false, nullptr);
        BackToFirstRound();
    }
}

}  // namespace
