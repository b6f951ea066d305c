/*
 * Checks the data that the ORVIK bridge hands to the ad plug-in as JSON extras, along with its
 * stored switches and debug page. Launch prepares the platform, plug-in and attribution, installs
 * the bridge and finishes the kit's initialisation, by which time the first extras have been sent.
 * Tests then raise notices on the hub, call Deliver so that the main thread handles them, and
 * parse the last extras. A close changes the record without sending it, so tests raise a load
 * request to see its effect. Counters and ad lists cross launches through the fixture's store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/kit/KelmorTarvo.h"
#include "platform/device/Application.h"
#include "platform/device/Clipboard.h"
#include "platform/json/Json.h"
#include "platform/kit/AdNetworkPlugin.h"
#include "platform/kit/AnalyticsHub.h"
#include "platform/kit/Privacy.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DeviceClock.h"
#include "services/orvik/OrvikDebuggerScreen.h"
#include "services/orvik/OrvikSdk.h"
#include "services/orvik/OrvikTokenGenerator.h"

namespace {

using engine::system::DateTime;
using engine::system::DeviceClock;
using Kelmor::ORVIK::OrvikSdk;
using Store = engine::storage::KeyValueStore;
using Value = engine::json::Value;

const DateTime Start(2026, 3, 1, 12, 0, 0, engine::system::DateTimeKind::Utc);

// Launches over one store: the bridge takes the kit's ad-network set-up, and the kit initialises.
class OrvikTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        store = Store::UseInMemory();
        DeviceClock::SetUtcNow(Start);
    }
    void TearDown() override {
        DeviceClock::UseSystemClock();
        Store::SetCurrent(nullptr);
    }

    // Filled by position, so {true, true, false} means iOS with attribution and the plug-in
    // present.
    struct LaunchState {
        bool ios, attribution, absent;
    };

    void Launch(LaunchState state = {false, false, false}) {
        // The store goes back in first because the bridge reads earlier sessions from it. The
        // platform, the plug-in's absence and the attribution must also be set before the bridge
        // is installed, as the first extras already depend on them.
        ResetWorld();
        Store::SetCurrent(store);
        world().Service<engine::device::Application>().SetPlatform(
            state.ios ? engine::device::RuntimePlatform::IOS : engine::device::RuntimePlatform::Android);
        Plugin().SetAbsent(state.absent);
        if (state.attribution)
            KelmorTarvo::Kit().Counters().SetAttributionData(
                engine::kit::AttributionData{"mmp-7", "network", "", "cpi", 0.25, "USD"});
        OrvikSdk::InstallAsKitAdNetwork();
        KelmorTarvo::Kit().FinishInitialisation();
    }

    static engine::kit::AdNetworkPlugin& Plugin() { return KelmorTarvo::Kit().Plugin(); }
    static engine::kit::AnalyticsHub& Hub() { return KelmorTarvo::Kit().Hub(); }

    // Gives the last set sent, which can be older than the bridge's record, or an empty Value when
    // nothing was sent.
    static Value Extras() {
        const auto& json = Plugin().LastExtrasJson();
        return json ? engine::json::Json::Parse(*json).value : Value();
    }
    static std::vector<std::string> Keys(const Value& object) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.items()) keys.push_back(key);
        return keys;
    }
    // Drains the dispatcher, which hands the hub's notices to the main thread.
    void Deliver() { StepFrames(1); }

    // Both notices carry the same id, which lets the close complete the load's record. They are
    // queued together and handled in one Deliver, load first.
    void LoadAndClose(std::string_view placement, const std::string& id, std::optional<bool> reward) {
        const engine::kit::AdLoadedInfo loaded{id, "net", "crea-" + id, 1.5, 2.5};
        const engine::kit::AdClosedInfo closed{id, "net", "crea-" + id, 4200, reward};
        if (placement == "fs") {
            Hub().RaiseInterstitialLoaded(loaded);
            Hub().RaiseInterstitialDismissed(closed);
        } else {
            Hub().RaiseRewardedVideoLoaded(loaded);
            Hub().RaiseRewardedVideoClosed(closed);
        }
        Deliver();
    }

    std::shared_ptr<engine::storage::KeyValueDatabase> store;
};

// Every key in order; the cases drop what their state leaves out.
const std::vector<std::string> AllKeys{
    "engine_version", "ktarvo_version", "plugin_version", "session_id", "install_date", "session_start_date",
    "prev_session_start_date", "app_open_count_since_install", "session_count_since_install", "quon_user_id",
    "mmp_id", "game_count_since_install", "game_count", "perf_metrics", "game_count_success", "play_time",
    "total_time", "appstore_id", "attribution", "fs_load_index", "rv_load_index", "fs_count_since_install",
    "rv_count_since_install", "fs_click_count_since_install", "rv_click_count_since_install", "rev_gen",
    "rev_gen_since_install", "quon_impression_id", "quon_fs_impression_id", "quon_rv_impression_id", "count_req",
    "has_last_click", "last_x_session_desc", "prev_x_session_desc", "first_x_session_desc", "has_skip_prior_rv",
    "ads_consent_given", "idfa_authorization_status"};

// Works on a copy, so AllKeys stays whole, and std::erase_if keeps the order of what is left. An
// omitted name that is not in the list is ignored silently.
std::vector<std::string> Without(std::vector<std::string> keys, const std::vector<std::string>& omitted) {
    std::erase_if(keys, [&](const std::string& key) { return std::find(omitted.begin(), omitted.end(), key) != omitted.end(); });
    return keys;
}

TEST_F(OrvikTest, ExtrasKeepTheirOrderAndLeaveOutWhatTheStateLacks) {
    EXPECT_EQ(AllKeys.size(), 38u);
    Launch();
    ASSERT_EQ(Plugin().ExtrasCalls(), 1) << "sent once at start";
    Value extras = Extras();
    EXPECT_EQ(Keys(extras), Without(AllKeys, {"prev_session_start_date", "mmp_id", "appstore_id", "quon_impression_id",
                                              "quon_fs_impression_id", "quon_rv_impression_id"}))
        << "first launch on Android, no attribution, no ad requested";
    // The load index is one more than the loads so far: 1 before the first, 2 after one and 22
    // after 21, as later tests show.
    EXPECT_EQ(extras["fs_load_index"], 1);
    EXPECT_EQ(extras["rv_load_index"], 1);
    EXPECT_EQ(extras["prev_x_session_desc"], Value::array());
    EXPECT_EQ(extras["attribution"], Value::object());
    EXPECT_EQ(extras["plugin_version"], "1.0.0");
    // The stored form differs from the one in the extras: it has capitalised names and keeps the
    // empty Campaign, whereas the extras checked below use lower case and leave it out.
    Hub().RaiseAttributionChanged({"network", "", "cpi", 0.25, "USD"});
    StepFrames(2);
    EXPECT_EQ(Keys(engine::json::Json::Parse(Store::GetString("attribution_data_key")).value),
              (std::vector<std::string>{"Network", "Campaign", "CostType", "CostAmount", "CostCurrency"}));

    DeviceClock::SetUtcNow(Start.AddHours(3));
    Launch({true, true, false});
    // This request supplies both the general and the rewarded impression id, so only the
    // interstitial one is missing from the keys.
    Hub().RaiseRewardedVideoLoadRequest({"rv-1"});
    Deliver();
    extras = Extras();
    EXPECT_EQ(Keys(extras), Without(AllKeys, {"quon_fs_impression_id"})) << "second launch on iOS with attribution";
    EXPECT_EQ(extras["prev_session_start_date"], "2026-03-01T12:00:00.000Z");
    EXPECT_EQ(extras["mmp_id"], "mmp-7");
    EXPECT_EQ(Keys(extras["attribution"]), (std::vector<std::string>{"network", "cost_type", "cost_amount", "cost_currency"}));
    EXPECT_EQ(extras["quon_rv_impression_id"], "rv-1");
    EXPECT_EQ(extras["count_req"], 1);
}

TEST_F(OrvikTest, LoadedThenClosedAdIsOneMergedRecord) {
    Launch();
    LoadAndClose("fs", "a", std::nullopt);
    Value extras = Extras();
    ASSERT_EQ(extras["last_x_session_desc"].size(), 1u) << "sent after the load, not after the close";
    // The load sent the extras with is_shown still 0. The close was delivered along with it but
    // sent nothing, so its changes wait for the next send.
    EXPECT_EQ(extras["last_x_session_desc"][0]["is_shown"], 0);
    EXPECT_EQ(extras["fs_load_index"], 2);

    Hub().RaiseRewardedVideoLoadRequest({"b"});
    Deliver();
    extras = Extras();
    const Value& ad = extras["last_x_session_desc"][0];
    EXPECT_EQ(Keys(ad), (std::vector<std::string>{"placement", "crea_id", "ad_network", "cpm", "date", "duration",
                                                  "is_shown", "is_clicked", "is_skipped"}));
    EXPECT_EQ(ad["cpm"], 1.5) << "the load's CPM is kept";
    EXPECT_EQ(ad["is_shown"], 1);
    EXPECT_EQ(ad["duration"], 4);
    EXPECT_EQ(ad["is_skipped"], 0) << "an interstitial is never skipped";
    // This flag follows the missing reward even though the ad was an interstitial, so it can be 1
    // while is_skipped is 0 for the same close.
    EXPECT_EQ(extras["has_skip_prior_rv"], 1) << "no reward flag on the close";
    EXPECT_EQ(extras["first_x_session_desc"], extras["last_x_session_desc"]);

    LoadAndClose("rv", "c", false);
    Hub().RaiseRewardedVideoLoadRequest({"d"});
    Deliver();
    EXPECT_EQ(Extras()["last_x_session_desc"][1]["is_skipped"], 1);
    // Showing d clears the flag, and the request for e then sends the cleared value.
    Hub().RaiseRewardedVideoShown(engine::kit::AdInfo{"d"});
    Hub().RaiseRewardedVideoLoadRequest({"e"});
    Deliver();
    EXPECT_EQ(Extras()["has_skip_prior_rv"], 0) << "reset by the next rewarded video shown";
}

TEST_F(OrvikTest, ListsAreCappedAtTwentyAndCarriedToTheNextLaunch) {
    Launch();
    // Ids run from ad0 to ad20, one over the cap of 20, and all are raised before the single
    // Deliver that handles them.
    for (int i = 0; i < 21; ++i) Hub().RaiseInterstitialLoaded({"ad" + std::to_string(i), "net", "c", 1.0, std::nullopt});
    Deliver();
    Value extras = Extras();
    ASSERT_EQ(extras["last_x_session_desc"].size(), 20u);
    EXPECT_EQ(extras["last_x_session_desc"][0]["crea_id"], "c");
    EXPECT_EQ(extras["first_x_session_desc"].size(), 20u) << "the 21st ad since install never enters";
    EXPECT_EQ(extras["fs_load_index"], 22);

    Launch();
    // ad0 is already first in the list since install, so the close updates that entry and the full
    // list stays at 20.
    LoadAndClose("fs", "ad0", true);
    Hub().RaiseInterstitialLoadRequest({"next"});
    Deliver();
    extras = Extras();
    EXPECT_EQ(extras["prev_x_session_desc"].size(), 20u) << "the queue of the launch before";
    EXPECT_EQ(extras["first_x_session_desc"].size(), 20u);
    EXPECT_EQ(extras["first_x_session_desc"][0]["is_shown"], 1) << "an ad already listed merges";
    // Loads and closes add no revenue. No impression was tracked in this test, so the total stays
    // at 0 whatever CPM the loads carried.
    EXPECT_EQ(extras["rev_gen_since_install"]["fs"], 0.0);
}

TEST_F(OrvikTest, EventsFromAWorkerThreadReachTheRecordOnTheMainThread) {
    Launch();
    // The order inside the worker matters: the impression comes before the close that uses its
    // amount, and the load request comes last so that the extras it sends include the earlier
    // notices.
    std::thread worker([] {
        Hub().RaiseImpressionTracked({0.75, engine::kit::AdUnitFormat::Interstitial});
        Hub().RaiseImpressionTracked({9.0, engine::kit::AdUnitFormat::Banner});
        Hub().RaiseInterstitialLoaded({"w", "net", "c", std::nullopt, std::nullopt});
        Hub().RaiseInterstitialClicked(engine::kit::AdInfo{"w"});
        Hub().RaiseInterstitialDismissed({"w", "net", "c", 1000, std::nullopt});
        Hub().RaisePerformanceMetrics({3, 1});
        engine::kit::GameFinishedParameters won;
        won.status = true;
        won.gameDuration = 95600;
        Hub().RaiseGameFinished(won);
        engine::kit::GameFinishedParameters lost;
        lost.gameDuration = 1000;
        Hub().RaiseGameFinished(lost);
        Hub().RaiseInterstitialLoadRequest({"w2"});
    });
    // Joining first means that the notices have all been raised before the check. The count of 1
    // is the launch's own send, so the worker's notices are still waiting for the main thread.
    worker.join();
    EXPECT_EQ(Plugin().ExtrasCalls(), 1) << "nothing touched off the main thread";
    Deliver();
    const Value extras = Extras();
    EXPECT_EQ(extras["rev_gen"]["fs"], 0.75) << "a banner's revenue changes nothing";
    EXPECT_EQ(extras["rev_gen_since_install"]["fs"], 0.75);
    EXPECT_EQ(extras["fs_click_count_since_install"], 1);
    EXPECT_EQ(extras["has_last_click"]["fs"], 1);
    // The 0.75 is that of the interstitial impression tracked earlier, since neither the load nor
    // the close notice raised here contains an amount.
    EXPECT_EQ(extras["last_x_session_desc"][0]["cpm"], 0.75) << "the close's amount when the load had none";
    EXPECT_EQ(extras["perf_metrics"]["bad_frames"], 3);
    EXPECT_EQ(extras["play_time"], 96);
    // Two games finished, but only the one with status set counts as a success.
    EXPECT_EQ(extras["game_count_success"], 1);
    EXPECT_EQ(Store::GetInt("fs_click_count_key"), 1);
}

TEST_F(OrvikTest, UnreadableStoredListsStartEmpty) {
    // Both values must be in the store before Launch, where the bridge reads them. Each falls back
    // to its own empty value, and start-up still goes on to send the extras.
    Store::SetString("first_ad_sessions_key", "[{broken");
    Store::SetString("total_ads_revenue_key", "not json");
    Launch();
    const Value extras = Extras();
    EXPECT_EQ(extras["first_x_session_desc"], Value::array());
    EXPECT_EQ(extras["rev_gen_since_install"]["fs"], 0.0);
    const auto& lines = log().Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::LogLine& line) {
        return line.text.find("OrvikTokenHelper GetAdsSession error: ") != std::string::npos;
    }));
}

TEST_F(OrvikTest, BridgeAppliesTheStoredSwitchesAndTheDebugPageChangesThem) {
    // 1 reads as on and 2 as off, so a stored value is not taken as true just for being non-zero.
    Store::SetInt(Kelmor::ORVIK::OrvikPreferences::TEST_ADS_KEY, 2);
    Store::SetInt(Kelmor::ORVIK::OrvikPreferences::DEBUG_MODE_KEY, 1);
    Launch();
    EXPECT_FALSE(Plugin().TestMode()) << "a stored 2 reads as off";
    EXPECT_TRUE(Plugin().Verbose());
    EXPECT_EQ(Plugin().ExtraParameter("diagnostic_sampling_percentage"), "100");
    EXPECT_EQ(Plugin().ExtraParameter("ads_enforcement"), "false");
    EXPECT_EQ(Plugin().InitializeCalls(), 1);
    // Launch has already initialised the bridge, so this direct call must leave the plug-in's
    // count at 1.
    OrvikSdk::Initialize();
    EXPECT_EQ(Plugin().InitializeCalls(), 1) << "once per run";

    Kelmor::ORVIK::OrvikDebuggerScreen::Register();
    auto& console = KelmorTarvo::Kit().Console();
    ASSERT_TRUE(console.Show("ORVIK Debugger"));
    EXPECT_EQ(console.Find("ORVIK Initialized")->Value(), "Yes");
    // A toggle changes the running plug-in and the stored switch together, so the tests look at
    // both.
    ASSERT_TRUE(console.SetToggle("Enable Debug Mode", false));
    EXPECT_FALSE(Plugin().Verbose());
    ASSERT_TRUE(console.SetToggle("Enable Test Ads", true));
    EXPECT_TRUE(Plugin().TestMode());
    EXPECT_EQ(Store::GetInt(Kelmor::ORVIK::OrvikPreferences::TEST_ADS_KEY), 1);
    console.Hide();
    console.Show("ORVIK Debugger");
    EXPECT_TRUE(console.Find("Enable Test Ads")->IsOn()) << "rebuilt from the stored switch";
    EXPECT_FALSE(console.Find("Enable Debug Mode")->IsOn());

    auto& clipboard = world().Service<engine::device::Clipboard>();
    // A known text makes an unwanted copy visible: without debug info the press still succeeds,
    // but the clipboard must keep this.
    clipboard.SetText("before");
    Plugin().SetDebugInfo(std::nullopt);
    ASSERT_TRUE(console.Press("Copy Debug Info"));
    EXPECT_EQ(clipboard.GetText(), "before") << "no text, nothing copied";
    Plugin().SetDebugInfo("plug-in state");
    console.Press("Copy Debug Info");
    EXPECT_EQ(clipboard.GetText(), "plug-in state");
}

TEST_F(OrvikTest, WithoutThePluginEveryCallIsANoOp) {
    // The kit still finishes its initialisation with the plug-in absent, and the queries answer
    // false. The empty call log shows that start-up did not reach the plug-in either.
    Launch({false, false, true});
    EXPECT_FALSE(OrvikSdk::IsSdkInitialized());
    EXPECT_FALSE(OrvikSdk::LogSdkDebugInfo());
    EXPECT_EQ(Plugin().ExtrasCalls(), 0);
    EXPECT_TRUE(Plugin().CallLog().empty());
}

}  // namespace
