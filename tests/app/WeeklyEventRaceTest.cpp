#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameLoop.h"
#include "app/GameStartup.h"
#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "events/EventCollectableSpawnManager.h"
#include "events/WeeklyEventManager.h"
#include "platform/kit/PublisherKit.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/DataFolder.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/TimeZone.h"
#include "ui/UIManager.h"

namespace {

using engine::system::DateTime;

class WeeklyEventRaceTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::system::TimeZone::SetLocal(engine::system::TimeZone::Fixed(engine::system::TimeSpan(0, 0, 0), "UTC"));
        engine::system::DeviceClock::SetUtcNow(DateTime(2024, 3, 16, 10, 0, 0));  // a Saturday
    }
    void TearDown() override {
        FeatureManager::Configuration().WeeklyEventConfig.Initialize(std::make_shared<WeeklyEventRemoteConfig>());
        engine::system::DeviceClock::UseSystemClock();
        engine::system::TimeZone::ResetLocal();
    }
};

// An enrolled player's race: the stars touched and the finish place make the race's event points.
// A field of eight: the stars lie along the same course, and the place counts the same way.
TEST_F(WeeklyEventRaceTest, AnEnrolledPlayersRaceCarriesStarsAndCountsThem) {
    engine::Random::InitState(1);
    ASSERT_TRUE(world().Service<engine::kit::PublisherKit>().Records().SetRecordJson(
        "EliminationRaceRemoteConfiguration", R"({"PlayerStartAmount":8,"QualifyingSpots":[4,2,1]})"));
    ASSERT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
    FeatureManager::Configuration().WeeklyEventConfig.Config().IsEnabled = true;
    WeeklyEventManager* weekly = WeeklyEventManager::Instance();
    ASSERT_NE(weekly, nullptr);
    weekly->Model()->InitializePlayers();
    ASSERT_TRUE(weekly->CanStartEvent());
    weekly->StartEvent();
    auto* ui = Trevant::UISystem::UIManager::Instance();
    if (auto* popup = ui ? ui->CurrentPopup() : nullptr) ui->ClosePopup(popup);
    ASSERT_TRUE(weekly->IsSpawnStarsEnabled());

    const int before = weekly->Model()->GetMainPlayerProgress();
    int spawnedAtFinish = -1, collectedAtFinish = -1, finishes = 0;
    auto finish = EventBus::OnFinishPosition->Subscribe([&](int) {
        const EventCollectableSpawnManager* placed = EventCollectableSpawnManager::Instance();
        spawnedAtFinish = placed ? placed->NumSpawnedStars() : -2;
        collectedAtFinish = placed ? placed->NumCollectedStars() : -2;
        ++finishes;
    });
    const std::string script = engine::storage::DataFolder::App().ReadText(GameLoop::DefaultInputScript).value_or("");
    const GameLoop::Result result = GameLoop::PlayRound(world(), script);
    ASSERT_TRUE(result.completed);
    const EventCollectableSpawnManager* stars = EventCollectableSpawnManager::Instance();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(finishes, 1);
    EXPECT_GE(spawnedAtFinish, 0);
    EXPECT_LE(spawnedAtFinish, 10);
    int place = 0;
    for (const auto& racer : result.racers)
        if (racer.isPlayer) place = racer.place;
    ASSERT_GE(place, 1);
    EXPECT_EQ(weekly->Model()->GetMainPlayerProgress() - before,
              weekly->CalculatePointsFromPosition(place - 1) + collectedAtFinish);
    EXPECT_FALSE(GameLoop::WeeklyEventLine().empty());
}

}  // namespace
