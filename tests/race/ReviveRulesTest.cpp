/*
 * Covers when a revive is free, what it costs in gems and when the counters of both managers go
 * back to zero. The tests share one configuration object with FeatureManager and edit it in place,
 * so a changed value takes effect without being set again. The reset depends on order: a manager's
 * gate has to be on by its first frame for a later race start to clear its counters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "race/FreeReviveManager.h"
#include "race/GemReviveManager.h"

namespace {

using Step = Trevant::Features::FTUE::Feature;

class ReviveRulesTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Switched to memory before any manager exists, so the settings the tests write stay out
        // of the real store.
        engine::storage::KeyValueStore::UseInMemory();
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        FeatureManager::Initialize([] { return 1; });  // the first race
        CreateObject("DataManager").AddComponent<DataManager>();
    }

    void SetRaceNum(int raceNum) {
        RaceSettings settings = DataManager::GetRaceSettings();
        settings.RaceNum = raceNum;
        DataManager::SetRaceSettings(settings);
    }

    void AddFlow(Step steps) {
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        flow->FlowLevels = {{0, steps}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
};

TEST_F(ReviveRulesTest, FreeLevelsFollowTheFirstAppearance) {
    auto& free = CreateObject("Free").AddComponent<FreeReviveManager>();
    const struct {
        int appearance, raceNum;
        bool isFree;
    } cases[] = {{0, 0, true}, {0, 2, true}, {0, 3, false}, {5, 4, false}, {5, 5, true}, {5, 7, true}, {5, 8, false}};
    for (const auto& c : cases) {
        configuration->FreeRevive.Config().FirstTimeAppearance = c.appearance;
        SetRaceNum(c.raceNum);
        EXPECT_EQ(free.IsFreeLevelRevive(), c.isFree) << "appearance " << c.appearance << ", level " << c.raceNum + 1;
    }
    // On a level past the free ones nothing is counted.
    free.IncrementNumberOfReviveUsed();
    EXPECT_EQ(free.NumberOfFreeReviveUsed(), 0);
    SetRaceNum(5);
    free.IncrementNumberOfReviveUsed();
    EXPECT_EQ(free.NumberOfFreeReviveUsed(), 1);
}

TEST_F(ReviveRulesTest, GemPricesGrowUntilTheCap) {
    const struct {
        bool replaceFirst;
        int cap;
        // The price starts at 3 and doubles with each gem revive. Under cap 5 it stops at 3 x 2^4
        // = 48 when gems replace the first video, but at 3 x 2^3 = 24 otherwise, since the video
        // then uses up one step of the cap.
        std::vector<int> prices;  // of the 2nd, 3rd, ... revive (with the first replaced: from the 1st)
    } cases[] = {{false, 5, {3, 6, 12, 24, 24, 24}}, {true, 5, {3, 6, 12, 24, 48, 48, 48}}, {true, 1, {3, 3, 3, 3}},
                 // Past the cap the exponent turns negative: the power truncates to nothing.
                 {false, 1, {0, 0}}};
    for (const auto& c : cases) {
        configuration->GemRevive.Config().ReplaceFirstRV = c.replaceFirst;
        configuration->GemRevive.Config().NumberOfReviveUntilCostCap = c.cap;
        // A new manager for each row starts with zero counters; the old one is destroyed and a
        // frame stepped before the next is made.
        auto& gems = CreateObject("Gems").AddComponent<GemReviveManager>();
        // Without the replacement the race's first revive is the video.
        if (!c.replaceFirst) gems.IncrementNumberOfReviveUsed();
        for (std::size_t i = 0; i < c.prices.size(); ++i) {
            EXPECT_EQ(gems.GetGemCost(), c.prices[i]) << "replace " << c.replaceFirst << ", cap " << c.cap << ", #" << i;
            gems.IncrementNumberOfReviveUsed();
        }
        engine::Object::Destroy(gems.gameObject());
        StepFrames(1);
    }
}

TEST_F(ReviveRulesTest, AFirstGemReviveAfterAFailedVideoCostsTheBaseTwice) {
    auto& gems = CreateObject("Gems").AddComponent<GemReviveManager>();
    EXPECT_EQ(gems.GetGemCost(), 3);
    gems.IncrementNumberOfReviveUsed();  // counted as the race's first revive, not a gem one
    EXPECT_EQ(gems.NumberOfGemReviveUsed(), 0);
    // The price follows the gem count, which is still 0, and not the total number of revives.
    EXPECT_EQ(gems.GetGemCost(), 3);
}

TEST_F(ReviveRulesTest, CountersResetAtRaceStartOnlyWhileTheirGateWasOnAndNeverAfterDestruction) {
    configuration->FreeRevive.Config().IsEnabled = true;
    // Both gates are opened before the managers are created and get their first frame; opening
    // them later would leave the counters alone at race start.
    AddFlow(Step::GemRevive);
    SetRaceNum(0);
    auto& free = CreateObject("Free").AddComponent<FreeReviveManager>();
    auto& gems = CreateObject("Gems").AddComponent<GemReviveManager>();
    StepFrames(1);
    free.IncrementNumberOfReviveUsed();
    gems.IncrementNumberOfReviveUsed();
    // The first call counts as the ordinary revive, so a second is needed to give the gem counter
    // something to reset.
    gems.IncrementNumberOfReviveUsed();
    EventBus::OnRaceStart->Raise();
    EXPECT_EQ(free.NumberOfFreeReviveUsed(), 0);
    EXPECT_EQ(gems.NumberOfReviveUsed(), 0);
    EXPECT_EQ(gems.NumberOfGemReviveUsed(), 0);

    engine::Object::Destroy(free.gameObject());
    engine::Object::Destroy(gems.gameObject());
    StepFrames(1);
    EventBus::OnRaceStart->Raise();  // must not reach the destroyed managers
    // Zero subscribers proves that both managers removed their handlers, beyond the raise merely
    // having no visible effect.
    EXPECT_EQ(EventBus::OnRaceStart->Count(), 0u);
}

TEST_F(ReviveRulesTest, WithTheGatesOffAtTheFirstFrameTheCountersOutliveTheRaceStart) {
    auto& free = CreateObject("Free").AddComponent<FreeReviveManager>();
    auto& gems = CreateObject("Gems").AddComponent<GemReviveManager>();
    StepFrames(1);
    // Race number 0 lies in the free window, so the free revive is counted. The frame has already
    // passed with the gates off, so the race start finds no handler to clear either counter.
    SetRaceNum(0);
    free.IncrementNumberOfReviveUsed();
    gems.IncrementNumberOfReviveUsed();
    EventBus::OnRaceStart->Raise();
    EXPECT_EQ(free.NumberOfFreeReviveUsed(), 1);
    EXPECT_EQ(gems.NumberOfReviveUsed(), 1);
}

}  // namespace
