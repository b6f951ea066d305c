/*
 * Runs the notification manager in a simulated world and checks what reaches the device, the
 * analytics and the permission queue. Start builds the feature configuration, the optional flow
 * step and the manager, then runs one frame, so its callers see the state after the first update.
 * Device and EventNames read the results back. The in-memory store and the fixed clock are reached
 * through static calls, so SetUp installs them before a test begins and TearDown removes them
 * again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowConfiguration.h"
#include "core/ftue/FlowController.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/device/LocalNotifications.h"
#include "platform/kit/Analytics.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DeviceClock.h"
#include "services/LocalNotificationManager.h"

namespace {

using Trevant::Features::LocalNotification::LocalNotificationManager;
using engine::system::DateTime;
using engine::system::TimeSpan;

class LocalNotificationTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::KeyValueStore::UseInMemory();
        engine::system::DeviceClock::SetUtcNow(DateTime(2026, 3, 1, 12, 0, 0, engine::system::DateTimeKind::Utc));
    }
    void TearDown() override {
        engine::system::DeviceClock::UseSystemClock();
        engine::storage::KeyValueStore::SetCurrent(nullptr);
    }

    // Returns with the first frame already run, so device state that start-up should see, such as
    // an opened id, must be set before this call.
    LocalNotificationManager& Start(bool stepOpen, bool askAtLaunch = false) {
        config = std::make_shared<LocalNotificationConfig>();
        config->ShowPermissionOnFirstLaunch = askAtLaunch;
        auto configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        configuration->LocalNotification.Initialize(config);
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        FeatureManager::Initialize([] { return 1; });
        // With stepOpen false no FlowController is created, which is how these tests get a closed
        // step.
        if (stepOpen) {
            auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
            flow->FlowLevels = {{0, Trevant::Features::FTUE::Feature::LocalNotification}};
            CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
        }
        auto& manager = CreateObject("Notifications").AddComponent<LocalNotificationManager>();
        StepFrames(1);
        return manager;
    }

    engine::device::LocalNotifications& Device() { return world().Service<engine::device::LocalNotifications>(); }

    std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        // rfind with position 0 can match only at the start, so this is a prefix test that drops
        // other kit events and keeps the order of the rest.
        for (const auto& event : KelmorTarvo::Kit().GetAnalytics().Events())
            if (event.name.rfind("local_notification", 0) == 0) names.push_back(event.name);
        return names;
    }

    std::shared_ptr<LocalNotificationConfig> config;
};

TEST_F(LocalNotificationTest, ReplacedAtEveryPauseAndCancelledAtStart) {
    // Set before Start because the click is reported during start-up: id 7 gives the event
    // local_notification_click7.
    Device().SetOpenedById(7);
    Start(true);
    EXPECT_EQ(Device().Channels().size(), 1u);
    EXPECT_EQ(Device().Channels()[0].id, "channel_a");
    ASSERT_FALSE(Device().CancelResults().empty());
    EXPECT_EQ(Device().CancelResults()[0].id, -1) << "everything left from the last run is cancelled at start";
    // The first frame with the step open asked once and scheduled at once.
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"local_notification_click7",
                                                      "local_notification_permission_accepted",
                                                      "local_notification_permission_request"}));
    EXPECT_EQ(Device().PendingPermissionRequests().size(), 1u);
    EXPECT_TRUE(LocalNotificationManager::HasNotificationAuthorization());
    EXPECT_EQ(Device().Scheduled().size(), 3u);

    for (int pause = 0; pause < 2; ++pause) {
        engine::system::DeviceClock::Advance(TimeSpan::FromMinutes(30));
        world().SetApplicationPause(true);
        const DateTime now = DateTime::Now();
        ASSERT_EQ(Device().Scheduled().size(), 3u) << "the old ones were replaced, not added to";
        for (int i = 0; i < 3; ++i) {
            const auto& n = Device().Scheduled()[static_cast<std::size_t>(i)];
            // The offsets are 24, 48 and 72 hours from the pause. The first pause is at 12:30 UTC
            // on 1 March, so its entries fall at 12:30 UTC on 2, 3 and 4 March; the second pause
            // moves them to 13:00.
            EXPECT_EQ(n.notification.fireTime, now + TimeSpan::FromHours(24.0 * (i + 1)));
            EXPECT_EQ(n.notification.title, LocalNotificationConfig::DefaultTitle);
            EXPECT_EQ(n.channel, "channel_a");
            EXPECT_EQ(n.notification.group, "category_a");
        }
        world().SetApplicationPause(false);
        EXPECT_EQ(Device().Scheduled().size(), 3u) << "resuming does nothing";
    }
}

TEST_F(LocalNotificationTest, AskedOnceWhenTheStepAndTheLaunchBothAsk) {
    Start(true, true);
    EXPECT_EQ(Device().PendingPermissionRequests().size(), 1u);
    EXPECT_EQ(EventNames().size(), 2u) << "the second request found the player authorised";
    EXPECT_EQ(Device().Scheduled().size(), 3u);
}

TEST_F(LocalNotificationTest, ClosedStepSchedulesNothingAndAnUnauthorisedPauseTouchesNothing) {
    LocalNotificationManager& manager = Start(false);
    EXPECT_EQ(manager.ScheduleNotification("t", "b", TimeSpan::FromMinutes(5), 42), -1);
    // Start-up may already have cancelled entries, so the pause is compared with this count
    // instead of with zero.
    const std::size_t cancels = Device().CancelResults().size();
    world().SetApplicationPause(true);
    EXPECT_EQ(Device().CancelResults().size(), cancels);
    EXPECT_TRUE(Device().Scheduled().empty());
    // -1 is also what ScheduleNotification returned above, so a caller can hand that result back:
    // the device records a cancellation that found nothing.
    manager.CancelNotification(-1);  // what a chest keeps while the step is closed
    EXPECT_FALSE(Device().CancelResults().back().found);
}

TEST_F(LocalNotificationTest, ScheduleReturnsTheDevicesIdNotTheArgument) {
    LocalNotificationManager& manager = Start(true);
    // The last argument is not a handle. Callers must keep the returned id, which is the one that
    // Find and CancelNotification accept.
    const int id = manager.ScheduleNotification("Chest", "Ready", TimeSpan::FromMinutes(5), 999);
    ASSERT_NE(id, 999);
    ASSERT_NE(Device().Find(id), nullptr);
    manager.CancelNotification(id);
    EXPECT_EQ(Device().Find(id), nullptr);
}

}  // namespace
