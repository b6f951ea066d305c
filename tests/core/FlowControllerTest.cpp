/*
 * Checks how a player's progress selects the features that are switched on. The controller gets a
 * list of entries, each pairing a level with a set of feature bits, while a remote record can
 * replace that list or make completed games the measure of progress. The fixture prepares the
 * remote record, the test adjusts it, and Create then builds the controller and steps one frame,
 * so the settings are in place before the controller first runs.
 */
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "StoredStateFixture.h"
#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "platform/storage/StoredValue.h"

using engine::storage::StoredValue;
using Trevant::Features::FeatureConfiguration;
using Trevant::Features::FTUE::FlowConfiguration;
using Trevant::Features::FTUE::FlowController;
using Trevant::Features::FTUE::FlowLevel;
// The flow steps; the bare name would meet the feature-switch template.
using Step = Trevant::Features::FTUE::Feature;

namespace {

class FlowControllerTest : public StoredStateTest {
protected:
    void SetUp() override {
        StoredStateTest::SetUp();
        configuration = std::make_shared<FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        flowRecord = std::make_shared<FlowRemoteConfiguration>();
        // The record is shared rather than copied: tests change flowRecord after this call and
        // expect the controller to follow the change.
        configuration->Flow.Initialize(flowRecord);
    }

    // Race number: none leaves start-up's level function unset.
    FlowController& Create(std::vector<FlowLevel> levels, std::optional<int> raceNumber) {
        if (raceNumber) {
            const int race = *raceNumber;
            // The function reports one more than the race number, and GetCurrentLevel is expected
            // to give the race number back: race 4 goes in as 5 and is read as 4.
            FeatureManager::Initialize([race] { return race + 1; });
        }
        auto flow = std::make_shared<FlowConfiguration>();
        flow->FlowLevels = std::move(levels);
        FlowController& controller = CreateObject("Flow").AddComponent<FlowController>();
        // The list has to be set before the frame is stepped, so that the controller's first frame
        // already finds it.
        controller.SetFlowConfiguration(flow);
        StepFrames(1);
        return controller;
    }

    // Entries are cumulative: a later one repeats the bits of those before it, because a lookup
    // uses a single entry and does not merge earlier ones.
    static std::vector<FlowLevel> Sample() {
        return {{0, Step::None}, {3, Step::Shop | Step::Cards}, {6, Step::Shop | Step::Cards | Step::Cups}};
    }

    std::shared_ptr<FeatureConfiguration> configuration;
    std::shared_ptr<FlowRemoteConfiguration> flowRecord;
};

TEST_F(FlowControllerTest, RaceNumberPicksTheLastEntryAtOrBelow) {
    FlowController& flow = Create(Sample(), 4);
    EXPECT_EQ(FlowController::GetCurrentLevel(), 4);
    ASSERT_NE(flow.GetFlowLevel(4), nullptr);
    // Levels 0 and 3 are at or below 4 and level 6 is not, so the entry for 3 wins.
    EXPECT_EQ(flow.GetFlowLevel(4)->Level, 3);
    EXPECT_TRUE(flow.IsFeatureFlowEnabled(Step::Cards));
    // A combined mask needs all its bits. Cards is on at level 4 but Cups arrives at 6, so the
    // pair is refused.
    EXPECT_FALSE(flow.IsFeatureFlowEnabled(Step::Cards | Step::Cups));
    EXPECT_TRUE(flow.IsFeatureFlowEnabled(Step::None));
    EXPECT_EQ(flow.Configuration().GetFeaturesForLevel(6), Step::Shop | Step::Cards | Step::Cups);
    EXPECT_EQ(flow.Configuration().GetFeaturesForLevel(4), Step::None) << "exact levels only";
}

TEST_F(FlowControllerTest, PlayedBasedCountsCompletedGames) {
    flowRecord->IsPlayedBased = true;
    FlowController& flow = Create(Sample(), 1);
    EXPECT_FALSE(store->Read("GAME_COUNT").has_value()) << "race number 1 does not seed the count";
    EXPECT_EQ(FlowController::GetCurrentLevel(), 0);
    EXPECT_TRUE(flow.IsFeatureFlowEnabled(Step::None));
    EXPECT_FALSE(flow.IsFeatureFlowEnabled(Step::Shop));
    // Three completed games move the count from 0 to 3, which reaches the second entry of the
    // sample.
    for (int i = 0; i < 3; ++i) EventBus::OnGameCompleted->Raise();
    EXPECT_EQ(store->Read("GAME_COUNT"), StoredValue::Int(3));
    EXPECT_TRUE(flow.IsFeatureFlowEnabled(Step::Shop | Step::Cards));
}

TEST_F(FlowControllerTest, PlayedBasedSeedsTheCountFromAnExperiencedPlayer) {
    flowRecord->IsPlayedBased = true;
    Create(Sample(), 7);
    EXPECT_EQ(store->Read("GAME_COUNT"), StoredValue::Int(7));
    EXPECT_EQ(FlowController::GetCurrentLevel(), 7);
}

TEST_F(FlowControllerTest, BeforeStartUpNoEntryMatches) {
    FlowController& flow = Create(Sample(), std::nullopt);
    EXPECT_EQ(FlowController::GetCurrentLevel(), -1);
    // Even the empty mask is refused here, because level -1 lies below the first entry and there
    // is no entry to test against.
    EXPECT_FALSE(flow.IsFeatureFlowEnabled(Step::None));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Flow level not found for level -1"));
}

TEST_F(FlowControllerTest, RemoteJsonReplacesTheList) {
    // 13 is 8 + 4 + 1, so the second entry carries three feature bits; Cards is not among them.
    flowRecord->Json = "{\"FlowLevels\":[{\"Level\":0,\"Features\":0},{\"Level\":2,\"Features\":13}]}";
    FlowController& flow = Create(Sample(), 2);
    ASSERT_EQ(flow.Configuration().FlowLevels.size(), 2u);
    EXPECT_TRUE(flow.IsFeatureFlowEnabled(Step::Shop | Step::PowerUps | Step::Cups));
    EXPECT_FALSE(flow.IsFeatureFlowEnabled(Step::Cards));
    EXPECT_EQ(flow.Configuration().ExportToJson(), flowRecord->Json);
}

TEST_F(FlowControllerTest, UnreadableRemoteJsonKeepsTheDesignersList) {
    // The level is text instead of a number. The whole remote list is then dropped, with one
    // logged error, and the three sample entries stay.
    flowRecord->Json = "{\"FlowLevels\":[{\"Level\":\"two\"}]}";
    FlowController& flow = Create(Sample(), 4);
    EXPECT_EQ(flow.Configuration().FlowLevels.size(), 3u);
    EXPECT_TRUE(flow.IsFeatureFlowEnabled(Step::Cards));
    EXPECT_EQ(log().ErrorCount(), 1u);
}

TEST_F(FlowControllerTest, AppRaterAppearanceIsAListPosition) {
    FlowController& flow =
        Create({{0, Step::None}, {2, Step::Shop}, {5, Step::Shop | Step::AppRating}}, 0);
    EXPECT_EQ(flow.GetAppRaterFirstTimeAppearance(), 2) << "not its level 5";
}

TEST_F(FlowControllerTest, PrintedListShowsWhatEachEntryAdds) {
    FlowConfiguration flow;
    flow.FlowLevels = {{0, Step::None},
                       {3, Step::Shop | Step::Cards},
                       {6, Step::Shop | Step::Cards | Step::Cups},
                       {9, static_cast<Step>(-1)}};
    // Each line names the bits that the entry before it lacks. The last entry is -1, which has
    // every bit set, yet Shop, Cards and Cups are left out because level 6 already had them.
    flow.PrintFlowLevels();
    EXPECT_TRUE(log().Contains(engine::LogLevel::Info, "0 : None\n3 : Shop, Cards\n6 : Cups\n9 : PowerUps, StartBoost, "
                                                       "Missions, SpecialOffer, SkipIts, GemRevive, JurassicRace, "
                                                       "LocalNotification, Leagues, EndlessMode, RewardBubble, "
                                                       "AppRating, Bundles\n"));
}

}  // namespace
