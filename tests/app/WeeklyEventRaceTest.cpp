/*
 * Plays one full race in-process with the weekly event on, and checks that the stars placed, the
 * stars collected, the event points and the analytics record agree with one another. The fixture
 * pins the clock and time zone, and the test then starts the game, enables and starts the event,
 * and only afterwards subscribes to the race's start and finish. During the round a helper
 * component brings stars to the player while the two subscriptions note the counts at those
 * moments. The checks afterwards compare these notes with the event model and the finish record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameLoop.h"
#include "app/GameStartup.h"
#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "course/CollectableController.h"
#include "events/WeeklyEventPopups.h"
#include "events/EventCollectableSpawnManager.h"
#include "events/WeeklyEventManager.h"
#include "platform/kit/PublisherKit.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/DataFolder.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/TimeZone.h"
#include "race/RaceManager.h"
#include "racers/CharController.h"
#include "racers/CharRigidController.h"
#include "ui/UIManager.h"

namespace {

using engine::system::DateTime;

bool IsStar(const CollectableController& item) {
    return item.type == CollectableType::Stars || item.type == CollectableType::StarsBig;
}

// Carries course stars to the player's racer, one at a time, until it has touched `wanted`: the
// racer's own trigger then reports each one, as a touch on the course would.
class StarCarrier : public engine::Component {
public:
    // At the default of 0 the carrier does nothing, so a test has to set it before the race.
    int wanted = 0;
    int carried = 0;

protected:
    // A star counts only once it reports itself collected. That check comes before the search, so
    // the next star is picked in the same frame. The held star is moved to the racer again on each
    // update, because the racer keeps moving until the touch registers.
    void Update() override {
        const RaceManager* race = RaceManager::Instance();
        if (!race || !race->IsRaceActive || carried >= wanted) return;
        const Controller::CharRigidController* body = nullptr;
        for (const auto& racer : race->RacingCharacters())
            if (racer && racer->IsPlayer()) body = racer->GetCharRigidController();
        if (!body) return;
        if (target_ && target_->Collected()) {
            ++carried;
            target_ = nullptr;
        }
        if (!target_)
            for (CollectableController* item : engine::Object::FindObjectsOfType<CollectableController>())
                if (IsStar(*item) && !item->Collected()) {
                    target_ = item;
                    break;
                }
        if (target_) target_->transform().SetPosition(body->transform().position());
    }

private:
    engine::Ref<CollectableController> target_;
};

class WeeklyEventRaceTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // A fixed UTC zone makes the local date equal the pinned UTC one, whatever zone the
        // machine is in.
        engine::system::TimeZone::SetLocal(engine::system::TimeZone::Fixed(engine::system::TimeSpan(0, 0, 0), "UTC"));
        engine::system::DeviceClock::SetUtcNow(DateTime(2024, 3, 16, 10, 0, 0));  // a Saturday
    }
    void TearDown() override {
        // The feature configuration is reached through a static call and outlives the test, so a
        // default event config replaces the one enabled here. Without this, later tests in the
        // same process would find the event still on.
        FeatureManager::Configuration().WeeklyEventConfig.Initialize(std::make_shared<WeeklyEventRemoteConfig>());
        engine::system::DeviceClock::UseSystemClock();
        engine::system::TimeZone::ResetLocal();
    }
};

// An enrolled player's race: 8 to 10 stars are placed at its start (big ones on bounce pads, the
// rest along the course), each touched star counts, and the stars with the finish place make the
// race's event points. A field of eight: the stars lie along the same course, and the place counts
// the same way.
TEST_F(WeeklyEventRaceTest, AnEnrolledPlayersRaceCarriesStarsAndCountsThem) {
    // Seeding before start-up makes the engine's random draws repeat from run to run.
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
    // Closes whichever popup is current before the race; with no UI manager or no popup there is
    // nothing to do.
    if (auto* popup = ui ? ui->CurrentPopup() : nullptr) ui->ClosePopup(popup);
    // Stops here if stars are off, so that the cause shows instead of a row of failed counts.
    ASSERT_TRUE(weekly->IsSpawnStarsEnabled());

    // After the star placer's own handler: what the race start laid out.
    int placedAlong = -1, placedTotal = -1, placedBig = -1;
    // The starting value of -1 remains if this handler never runs, and the range check on the
    // total then fails. The objects are counted directly as a cross-check on the manager's own
    // figure.
    auto start = EventBus::OnRaceStart->Subscribe([&] {
        placedAlong = EventCollectableSpawnManager::Instance()->NumSpawnedStars();
        placedTotal = placedBig = 0;
        for (const CollectableController* item : engine::Object::FindObjectsOfType<CollectableController>()) {
            if (!IsStar(*item)) continue;
            ++placedTotal;
            if (item->type == CollectableType::StarsBig) ++placedBig;
        }
    });
    auto& carrier = CreateObject("StarCarrier").AddComponent<StarCarrier>();
    carrier.wanted = 3;

    const int before = weekly->Model()->GetMainPlayerProgress();
    // In the two star counts -1 means the finish was never announced, and -2 that it was but the
    // spawn manager was gone.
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
    EXPECT_EQ(finishes, 1);
    EXPECT_GE(placedTotal, 8);
    EXPECT_LE(placedTotal, 10);
    // The manager's figure leaves out the big stars: with 9 placed and 2 of them big, it must be
    // 7.
    EXPECT_EQ(placedAlong, placedTotal - placedBig);
    // Collecting stars must not lower the spawned count.
    EXPECT_EQ(spawnedAtFinish, placedAlong);
    EXPECT_EQ(carrier.carried, 3);
    // A lower bound, because the total can pass the carrier's three. In the update that counts the
    // third star, the carrier has already moved a fourth to the racer, and the player can also
    // touch stars unaided.
    EXPECT_GE(collectedAtFinish, 3);
    // Places count from 1, so a 0 left here means that the player was not among the results.
    int place = 0;
    for (const auto& racer : result.racers)
        if (racer.isPlayer) place = racer.place;
    ASSERT_GE(place, 1);
    // The points lookup counts positions from zero, hence the subtraction. A third place with 4
    // stars must add the points for index 2 plus 4.
    EXPECT_EQ(weekly->Model()->GetMainPlayerProgress() - before,
              weekly->CalculatePointsFromPosition(place - 1) + collectedAtFinish);
    EXPECT_FALSE(GameLoop::WeeklyEventLine().empty());

    // The race's finish record carries the same figures after the default context; the optional
    // keys follow their features.
    const auto finished = KelmorTarvo::Kit().GetAnalytics().EventsOfKind("game_finished");
    // Guards the call to back() below, which is undefined on an empty list.
    ASSERT_FALSE(finished.empty());
    const auto& line = finished.back()->line;
    const auto& context = line["context"];
    EXPECT_EQ(line["status"], result.playerQualified);
    EXPECT_EQ(context["qualified_position"], place);
    EXPECT_EQ(context["stars_appeared"], placedAlong);
    EXPECT_EQ(context["stars_collected"], collectedAtFinish);
    // This is the running event total after the race, not the points that this race added.
    EXPECT_EQ(context["current_event_stars"], weekly->Model()->GetMainPlayerProgress());
    EXPECT_EQ(context["opponent_event_stars"], weekly->Model()->GetOpponentsProgressString());
    // Only presence is checked for these keys, as nothing else in the test gives a figure to
    // compare them with.
    for (const char* key : {"coin_balance", "race_number", "total_races", "completion_percentage", "kills", "time_on_tube",
                            "time_in_air", "powerups_used", "obstacle_count", "coin_collected", "keys_appeared",
                            "keys_collected", "jump_out_of_tube_manual"})
        EXPECT_TRUE(context.contains(key)) << key;
    const auto& configuration = FeatureManager::Configuration();
    // Equality checks both directions: the key must appear with its feature and be absent without
    // it.
    EXPECT_EQ(context.contains("level_mechanics"), static_cast<bool>(configuration.LevelMechanics));
    const auto& boost = configuration.StartBoost.ConfigPtr();
    // A null boost config counts as off, and the short circuit keeps it from being dereferenced.
    EXPECT_EQ(context.contains("start_boost"), boost && boost->RpmMeterIsEnabled);
    // A minimum leaves room for the optional keys and for further ones.
    EXPECT_GE(context.size(), 33u);
}

}  // namespace
