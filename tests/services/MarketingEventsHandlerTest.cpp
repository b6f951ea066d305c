/*
 * Checks which play-time and session reports go out on later launches, and how play time is
 * gathered while the game runs. Launch rebuilds the world over a store kept by the fixture, moves
 * the clock relative to Install and runs one frame; Sent then lists that launch's custom events as
 * text. Play seconds, the first launch date and the sent marks pass between launches through that
 * store, so the launches in a test depend on their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/kit/Analytics.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFolders.h"
#include "platform/system/DeviceClock.h"
#include "services/MarketingEventsHandler.h"
#include "services/records/MarketingAnalyticsRemoteConfig.h"

namespace {

using engine::system::DateTime;
using engine::system::DeviceClock;
using engine::system::TimeSpan;
using Store = engine::storage::KeyValueStore;

const DateTime Install(2026, 3, 1, 12, 0, 0, engine::system::DateTimeKind::Utc);

// Launches of the app over one store that outlives each world, on a clock the test moves.
class MarketingEventsTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::SaveFolders::SetAppDataPath(SPLASHDOWN_SOURCE_DIR "/data");
        store = Store::UseInMemory();
        DeviceClock::SetUtcNow(Install);
    }
    void TearDown() override {
        DeviceClock::UseSystemClock();
        Store::SetCurrent(nullptr);
    }

    // One launch at `hoursAfterInstall`, with the kit's session count; the kit initialises at once.
    void Launch(double hoursAfterInstall, int sessions = 1, bool featureOn = true) {
        ResetWorld();
        Store::SetCurrent(store);
        // Negative hours put the clock before Install: -72 gives noon on 26 February.
        DeviceClock::SetUtcNow(Install.Add(TimeSpan::FromHours(hoursAfterInstall)));
        auto record = std::make_shared<MarketingAnalyticsRemoteConfig>();
        record->IsEnabled = featureOn;
        auto configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        configuration->MarketingAnalytics.Initialize(record);
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        FeatureManager::Initialize([] { return 1; });
        CreateObject("Marketing").AddComponent<MarketingEventsHandler>();
        KelmorTarvo::Kit().FinishInitialisation();
        KelmorTarvo::Kit().Counters().SetSession({"session", sessions});
        StepFrames(1);
    }

    // The marketing events of this launch, by name, with their "playtime" or "sessionCount".
    std::vector<std::string> Sent() {
        std::vector<std::string> sent;
        for (const auto& event : KelmorTarvo::Kit().GetAnalytics().Events()) {
            if (event.kind != "custom_event") continue;
            std::string entry = event.name;
            // An event without a properties object comes out as its bare name, such as
            // d0_playtime_tagged_user. Otherwise pairs like playtime=19 follow the name.
            const auto& properties = event.line["properties"];
            if (properties.is_object())
                for (const auto& [key, value] : properties.items()) entry += " " + key + "=" + value.dump();
            sent.push_back(entry);
        }
        return sent;
    }

    std::shared_ptr<engine::storage::KeyValueDatabase> store;
};

TEST_F(MarketingEventsTest, DayZeroGoesOnceAfterTheFirstDayWithTokensAndTaggedFollowUps) {
    Launch(0.0);
    // Seeds 1135 s once the launch is done. Stepping 5.2 s then gives one 5 s tick, so the total
    // is 1140 s, exactly 19 minutes.
    Store::SetInt(MarketingEventsHandler::LastPlayTimeInSecondsKey, 19 * 60 - 5);
    SetFrameTime(1.0f / 10.0f);
    StepSeconds(5.2);
    EXPECT_TRUE(Sent().empty()) << "nothing on the day of install";
    EXPECT_EQ(MarketingEventsHandler::LastPlaytime(), 19);

    // 30 hours is one whole day after install, so day 0 is due. Both 19 minutes and 4 sessions
    // earn the tagged follow-up; the next test shows that 18 and 3 do not.
    Launch(30.0, 4);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"d0_playtime playtime=19", "kq7rtm playtime=19",
                                                "d0_playtime_tagged_user", "wd3hxn", "d0_nb_sessions sessionCount=4",
                                                "t6macu sessionCount=4", "d0_nb_sessions_tagged_user", "bo9ykr"}));
    const auto& first = KelmorTarvo::Kit().GetAnalytics().Events().front().line;
    EXPECT_EQ(first["providers"].dump(), R"(["GameEvents","Kit","Attribution"])") << "d0_playtime adds attribution";
    EXPECT_EQ(KelmorTarvo::Kit().GetAnalytics().Events()[1].line["providers"].dump(), R"(["Attribution"])");

    // 40 hours is still only one whole day, so the day-1 reports are not due either.
    Launch(40.0, 5);
    EXPECT_TRUE(Sent().empty()) << "the day-0 reports are stored as sent";
}

TEST_F(MarketingEventsTest, BelowTheThresholdsNoTagAndAFirstReturnOnDayThreeSendsBothDays) {
    Launch(0.0);
    Store::SetInt(MarketingEventsHandler::LastPlayTimeInSecondsKey, 18 * 60 - 5);
    SetFrameTime(1.0f / 10.0f);
    StepSeconds(5.2);
    // 80 hours is three whole days with no launch in between, so both days are caught up at once,
    // day 0 first. No tick has been added since the seeded 1075 s became 1080, so both carry 18
    // minutes.
    Launch(80.0, 3);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"d0_playtime playtime=18", "kq7rtm playtime=18",
                                                "d0_nb_sessions sessionCount=3", "t6macu sessionCount=3",
                                                "d1_playtime playtime=18", "pr8gsa playtime=18",
                                                "d1_nb_sessions sessionCount=3", "fe4unz sessionCount=3"}));
    EXPECT_TRUE(MarketingEventsHandler::D0EventSent());
    EXPECT_TRUE(MarketingEventsHandler::D1EventSent());
}

TEST_F(MarketingEventsTest, TicksCountFiveSecondsAndMinutesAreWhole) {
    Launch(0.0);
    Store::SetInt(MarketingEventsHandler::LastPlayTimeInSecondsKey, 110);
    SetFrameTime(1.0f / 10.0f);
    // The steps end clearly short of or past a 5 s mark, so rounding in the 0.1f frames cannot
    // decide whether a tick has run.
    StepSeconds(4.8);
    EXPECT_EQ(MarketingEventsHandler::LastPlayTimeInSeconds(), 110) << "the first tick comes after 5 s of game time";
    StepSeconds(0.4);
    EXPECT_EQ(MarketingEventsHandler::LastPlayTimeInSeconds(), 115);
    EXPECT_EQ(MarketingEventsHandler::LastPlaytime(), 1);
    StepSeconds(5.2);
    EXPECT_EQ(MarketingEventsHandler::LastPlayTimeInSeconds(), 120);
    EXPECT_EQ(MarketingEventsHandler::LastPlaytime(), 2);
    SetTimeScale(0.0f);
    StepSeconds(20.0);
    EXPECT_EQ(MarketingEventsHandler::LastPlayTimeInSeconds(), 120) << "paused game time does not count";
}

TEST_F(MarketingEventsTest, FeatureOffOrClockSetBackSendsNothing) {
    Launch(0.0, 1, false);
    SetFrameTime(1.0f / 10.0f);
    StepSeconds(30.0);
    EXPECT_FALSE(Store::HasKey(MarketingEventsHandler::firstLaunchDateKey)) << "a launch with the feature off";
    EXPECT_EQ(MarketingEventsHandler::LastPlayTimeInSeconds(), 0);

    Launch(0.0);
    Launch(-72.0, 2);
    EXPECT_TRUE(Sent().empty()) << "a clock before the first launch gives no days";
    // The first launch date must still be that of the launch at 0 hours. Had the -72 launch
    // replaced it, this one would come 102 hours later, four whole days, and day-1 reports would
    // go out too. Two sessions earn no tag, which leaves the two day-0 reports and their twins.
    Launch(30.0, 2);
    EXPECT_EQ(Sent().size(), 4u) << "day 0 once the clock has passed it again";
}

}  // namespace
