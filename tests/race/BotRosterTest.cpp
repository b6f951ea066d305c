/*
 * Checks how the bot roster is filled, placed and kept through a race. A test picks a cup and
 * race, spawns the bots and reads back their temperaments, then initializes them to get start
 * offsets and racer profiles. Other tests start a whole race and fire the racers' callbacks by
 * hand to drive falls, landings and revivals without playing them out. Settings such as the revive
 * duration and the smart bots switch are written before the spawn or race start that they are
 * meant to affect.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "course/IPathFallowListener.h"
#include "course/LevelManager.h"
#include "platform/runtime/Random.h"
#include "race/PlayerProfileGenerator.h"
#include "racers/TransportLocationData.h"
#include "tests/race/RaceFixture.h"

namespace {

using race_testing::RaceFixture;

class BotRosterTest : public RaceFixture {
protected:
    void SetUp() override {
        RaceFixture::SetUp();
        BotsConfiguration loaded;
        BotsConfiguration loadedV4;
        BotsConfiguration::Load(loaded, loadedV4);
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on an
        // incomplete set of temperaments.
        ASSERT_EQ(loaded.Profiles.size(), 4u) << "the designer's four temperaments";
        bots->smartBotsConfiguration.Profiles = loaded.Profiles;
        bots->smartBotsV4Configuration.Profiles = loaded.Profiles;
        generator = &CreateObject("PlayerProfileGenerator").AddComponent<PlayerProfileGenerator>();
        generator->LoadDesignerData();
        // The distribution cases go up to cup 8, so cups are added from 3 on to give them
        // something to select.
        for (int cup = 3; cup <= 9; ++cup)
            cups->cups.emplace_back(CupSettings{"Cup " + std::to_string(cup), "world_a", 3}, 1).SetProgress(1);
    }

    // Race index `race` (0-based) of cup `cup`.
    void AtRace(int cup, int race) {
        // The cup is selected first because CurrentCup() depends on it. Progress counts from 1, so
        // race 0 is stored as progress 1.
        cups->SetCurrentCupNumber(cup);
        cups->CurrentCup()->SetProgress(race + 1);
    }

    // Spawned bots per temperament name.
    std::map<std::string, int> Temperaments() const {
        std::map<std::string, int> counts;
        for (BotController* bot : Bots()) {
            // Bots without a behaviour profile are left out, so a total equal to the number of
            // bots also proves that each one has a profile.
            if (const auto& profile = bot->GetBehaviorProfile()) ++counts[profile->name];
        }
        return counts;
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        // A bot without a profile still takes its place in the list, which keeps positions
        // comparable between two spawns.
        for (BotController* bot : Bots()) names.push_back(bot->GetBehaviorProfile() ? bot->GetBehaviorProfile()->name : "");
        return names;
    }

    PlayerProfileGenerator* generator = nullptr;
};

TEST_F(BotRosterTest, TemperamentsFollowTheDistributionOfCupAndRace) {
    struct Case {
        const char* label;
        bool smartBots;
        int cup;
        int race;
        std::array<int, 4> counts;  // Passive, Neutral, Competitive, Aggressive among the 15
        bool exact;                 // false: at most these (a surplus profile was dropped)
    };
    // Shares are rounded to the nearest whole number, with halves going to the even one: 4.5
    // becomes 4, 1.5 becomes 2 and 3.75 becomes 4. The rounded counts can therefore add up to more
    // or fewer than the 15 bots.
    const Case cases[] = {
        // 0.4, 0.3, 0.2, 0.1 of 15: 6, 4.5 -> 4, 3, 1.5 -> 2.
        {"fair, cup 2, race 0", false, 2, 0, {6, 4, 3, 2}, true},
        // 3.75 of each: 16 profiles for 15 bots, one dropped after the shuffle.
        {"fair, cup 2, race 1", false, 2, 1, {4, 4, 4, 4}, false},
        // 1.5 -> 2, 3, 4.5 -> 4, 6; race 5 takes the last entries.
        {"fair, cup 2, race 5", false, 2, 5, {2, 3, 4, 6}, true},
        {"fair, onboarding cup", false, 1, 0, {0, 15, 0, 0}, true},
        // 6, 4.5 -> 4, 4.5 -> 4, 0: the fifteenth bot takes the Passive fall-back.
        {"smart bots after onboarding, race 1", true, 8, 1, {7, 4, 4, 0}, true},
        // 15, 0, 0, 0.
        {"smart bots onboarding, race 0", true, 3, 0, {15, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        configuration->SmartBots.Config().IsEnabled = c.smartBots;
        AtRace(c.cup, c.race);
        // Spawning replaces the previous roster, so the size stays 15 from case to case instead of
        // growing.
        bots->SpawnBots(15);
        ASSERT_EQ(Bots().size(), 15u);
        auto counts = Temperaments();
        const char* kinds[] = {"Passive", "Neutral", "Competitive", "Aggressive"};
        int total = 0;
        for (int k = 0; k < 4; ++k) {
            total += counts[kinds[k]];
            // The shuffle decides which kind loses the surplus profile, so in the inexact case a
            // count may be one short: 3 passes where the table says 4.
            if (c.exact)
                EXPECT_EQ(counts[kinds[k]], c.counts[static_cast<std::size_t>(k)]) << kinds[k];
            else
                EXPECT_GE(counts[kinds[k]], c.counts[static_cast<std::size_t>(k)] - 1) << kinds[k];
        }
        EXPECT_EQ(total, 15);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test and the rest of the name is left open.
        EXPECT_EQ(Bots().front()->gameObject().name().rfind("SmartBot (BotPrefabV3) (", 0), 0u);
    }
}

TEST_F(BotRosterTest, TheShuffleFollowsTheSeed) {
    configuration->SmartBots.Config().IsEnabled = false;
    AtRace(2, 0);
    engine::Random::InitState(11);
    bots->SpawnBots(15);
    const auto first = Order();
    // Seeding again right before the spawn restarts the random sequence, so the second deal draws
    // the same numbers as the first.
    engine::Random::InitState(11);
    bots->SpawnBots(15);
    EXPECT_EQ(Order(), first);
    bool differs = false;
    // Two seeds can deal the same order by chance. Up to eight are tried, and the loop ends at the
    // first that differs.
    for (int seed = 12; seed < 20 && !differs; ++seed) {
        engine::Random::InitState(seed);
        bots->SpawnBots(15);
        differs = Order() != first;
    }
    EXPECT_TRUE(differs) << "another seed deals another order";
}

TEST_F(BotRosterTest, MissingTemperamentsAndTemplatesFallBack) {
    AtRace(2, 0);
    // Only the Passive profile: every bot gets it.
    bots->smartBotsConfiguration.Profiles.resize(1);
    bots->SpawnBots(15);
    EXPECT_EQ(Temperaments()["Passive"], 15);
    // No template for the sliding group: the default template serves.
    configuration->NewGamplayConfig.Config().IsSlidingEnabled = true;
    bots->smartBotsConfiguration._botPrefabConfig._entries.resize(1);
    bots->SpawnBots(4);
    EXPECT_EQ(Bots().size(), 4u);
    // A missing template is reported in the log but does not stop the spawn, as the four bots
    // above show.
    EXPECT_TRUE(log().Contains("Ab test Prefab or Entry for 1 in ab test not found"));
    // The override beats the conductor's count.
    bots->OverrideBotsCount(3);
    bots->SpawnBots(15);
    EXPECT_EQ(Bots().size(), 3u);
}

TEST_F(BotRosterTest, StartSlotsAroundThePlayer) {
    configuration->WideTube.Config().IsEnabled = false;
    AtRace(2, 0);
    bots->SpawnBots(15);
    bots->InitializeBots(5, 200.0f);
    const auto list = Bots();
    // Slot 5 of 16 leaves eleven bots behind the player and four ahead, 10 units apart. Bots 0 to
    // 10 go backwards from the player, from 190 down to 90.
    for (int i = 0; i <= 10; ++i) EXPECT_FLOAT_EQ(list[static_cast<std::size_t>(i)]->SpawnOffset, 200.0f - 10.0f * static_cast<float>(i + 1)) << i;
    // The remaining bots go forwards from the player: bot 11 at 210, up to bot 14 at 240.
    for (int i = 11; i < 15; ++i) EXPECT_FLOAT_EQ(list[static_cast<std::size_t>(i)]->SpawnOffset, 200.0f + 10.0f * static_cast<float>(i - 10)) << i;
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(list[static_cast<std::size_t>(i)]->BotIndex, i);
        ASSERT_TRUE(list[static_cast<std::size_t>(i)]->Profile) << "every bot carries a racer profile";
        EXPECT_FALSE(list[static_cast<std::size_t>(i)]->Profile->Name.empty());
    }
    // The roster is initialized again without a new spawn, so the offsets have to be worked out
    // afresh from the slot on each call.
    bots->InitializeBots(16, 200.0f);
    EXPECT_FLOAT_EQ(Bots().front()->SpawnOffset, 210.0f) << "last slot: every bot ahead";
    bots->InitializeBots(1, 200.0f);
    // With all fifteen behind, the last bot is at 200 - 15 * 10 = 50.
    EXPECT_FLOAT_EQ(Bots().back()->SpawnOffset, 50.0f) << "first slot: every bot behind";
}

TEST_F(BotRosterTest, LaterRoundsTakeThePreviousQualifiersReversed) {
    AtRace(2, 1);
    std::vector<std::shared_ptr<PlayerProfile>> qualified;
    for (int i = 0; i < 7; ++i) qualified.push_back(std::make_shared<PlayerProfile>("Q" + std::to_string(i), nullptr, nullptr));
    elimination->qualifiedPlayersPreviousRace = qualified;
    bots->SpawnBots(15);
    bots->InitializeBots(16, 0.0f);
    const auto list = Bots();
    // Seven qualifiers are dealt from the last to the first: bot 0 gets Q6 and bot 6 gets Q0. The
    // pointers are compared, so the bots must carry the very same profile objects and not copies.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)]->Profile, qualified[static_cast<std::size_t>(6 - i)]);
    // Once the qualifiers run out, the remaining eight bots all share the first one's profile.
    for (int i = 7; i < 15; ++i) EXPECT_EQ(list[static_cast<std::size_t>(i)]->Profile, qualified[0]);
}

TEST_F(BotRosterTest, AFallenBotIsRevivedBehindThePlayer) {
    configuration->SmartBots.Config().BotsReviveDuration = 1.0f;
    StartRace();
    StepSeconds(1.0);
    BotController* bot = Bots().front();
    auto* racer = bot->characterController.get();
    ASSERT_TRUE(bot->StartedRace);
    // Calling the racer's callback directly stands for a fall, so the test needs no obstacle on
    // the course.
    racer->mGameOverTriggeredCallback();
    EXPECT_TRUE(bot->TriggeredGameOver);
    EXPECT_FALSE(bot->ControlEnabled);
    racer->mGameOverTriggeredCallback();  // a second fall while waiting is ignored
    StepSeconds(0.5);
    EXPECT_TRUE(bot->TriggeredGameOver);
    // This brings the wait to 1.1 seconds, just past the revive duration of 1; at 0.5 the bot was
    // still out.
    StepSeconds(0.6);
    EXPECT_FALSE(bot->TriggeredGameOver);
    EXPECT_TRUE(bot->ControlEnabled);
    // The gap is measured along the course and must be positive, which puts the revived bot behind
    // the player. Distance and rotation are checked as ranges, not as exact values.
    const float behind = Distance(playerParts.racer) - Distance(racer);
    EXPECT_GE(behind, 9.0f);
    EXPECT_LE(behind, 16.0f);
    EXPECT_GE(racer->GetCurrentRotation(), -70.0f);
    EXPECT_LE(racer->GetCurrentRotation(), 70.0f);
}

TEST_F(BotRosterTest, ARevivalAfterTheRaceStoppedHidesTheBot) {
    configuration->SmartBots.Config().BotsReviveDuration = 1.0f;
    StartRace();
    BotController* bot = Bots().front();
    bot->characterController->mGameOverTriggeredCallback();
    // The race stops while the revival is still pending. When the wait ends the bot is deactivated
    // instead of being put back on the course.
    GameManager::GameStarted.get() = false;
    StepSeconds(1.2);
    EXPECT_FALSE(bot->gameObject().activeSelf());
    // A finished bot's fall is ignored.
    GameManager::GameStarted.get() = true;
    // The race counts as started again here, so the ignored fall below is due to the bot having
    // finished and not to the stopped race.
    BotController* other = Bots().back();
    other->ReachedLastTubeEnd();
    other->characterController->mGameOverTriggeredCallback();
    EXPECT_FALSE(other->TriggeredGameOver);
}

TEST_F(BotRosterTest, LandingAheadBlocksRepositioningUntilLanded) {
    StartRace();
    BotController* bot = Bots().front();
    bot->LandAheadPlayer(0.0f);
    EXPECT_TRUE(bot->LandingAheadPlayer);
    const float before = Distance(bot->characterController.get());
    bot->RepositionBehindPlayer(1.0f);
    EXPECT_FLOAT_EQ(Distance(bot->characterController.get()), before) << "ignored while landing ahead";
    // The landing callback is what ends the landing state; until it fires, RepositionBehindPlayer
    // leaves the bot where it is.
    bot->characterController->landedCallback();
    EXPECT_FALSE(bot->LandingAheadPlayer);
}

TEST_F(BotRosterTest, AFreezeVisualIsReplacedAndRemoved) {
    StartRace();
    const engine::Template ice = RegisterTemplate("Ice", [](engine::GameObject&) {});
    BotController* bot = Bots().front();
    bot->StarFreezing(ice);
    // Kept only to compare addresses: the object is replaced by the next effect and must not be
    // used through this pointer afterwards.
    engine::GameObject* first = bot->freezeSkinCache.get();
    ASSERT_NE(first, nullptr);
    bot->StartWhirlpool(ice, 1.0f);
    // Both effects share one cache, so starting the whirlpool replaces the freeze visual and a
    // single Unfreeze is enough to remove what is left.
    EXPECT_NE(bot->freezeSkinCache.get(), first);
    StepFrames(1);
    bot->Unfreeze();
    StepFrames(1);
    EXPECT_EQ(bot->freezeSkinCache.get(), nullptr);
}

TEST_F(BotRosterTest, BotsAreDeletedBetweenRaces) {
    StartRace();
    const auto first = Bots();
    ASSERT_FALSE(first.empty());
    // The handles test false once their object is destroyed, whereas the raw pointers in the first
    // list would dangle after the new race is generated.
    std::vector<engine::Ref<BotController>> old(first.begin(), first.end());
    game->GameAborted();
    game->GenerateAndPlay();
    StepFrames(3);
    for (const auto& bot : old) EXPECT_FALSE(bot) << "the previous race's bots are destroyed";
    EXPECT_EQ(Bots().size(), first.size());
}

// Once the cards are part of the game every racer rides on its floatie: the bots' models sit at
// the floatie elevation as the player's does.
TEST_F(BotRosterTest, BotsStartOnTheFloatieElevationOnceTheCardsStepIsOn) {
    FeatureManager::Initialize([] { return 1; });  // the first race, the flow's level 0
    const engine::Vector3 elevation(0.0f, 0.75f, 0.0f);
    // The elevation and the flow are both set up before StartRace, so that they are in place when
    // the racers' models are positioned.
    CreateObject("TransportLocationData").AddComponent<TransportLocationData>().playerHumanoidElevation = elevation;
    auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
    flow->FlowLevels = {{0, Trevant::Features::FTUE::Feature::Cards}};
    CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
    StartRace();
    ASSERT_FALSE(Bots().empty());
    for (BotController* bot : Bots()) EXPECT_EQ(bot->characterController->CharVisualContainer->localPosition(), elevation);
    EXPECT_EQ(player->characterController->CharVisualContainer->localPosition(), elevation);
}

}  // namespace
