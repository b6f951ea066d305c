/*
 * Checks the kit's static entry points for start-up, interstitial ads and the offline gate. The
 * tests pass in callbacks that count or record their calls, then drive the world by frames or
 * switch the gate online and offline. What matters throughout is how often a callback runs and in
 * which order, because game code continues from these callbacks.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/kit/AnalyticsManager.h"
#include "core/kit/AnalyticsSessionManager.h"
#include "core/kit/AnalyticsSettings.h"
#include "core/kit/AnalyticsStorageHelper.h"
#include "core/kit/AnalyticsUserIdHelper.h"
#include "core/kit/AppInfo.h"
#include "core/kit/BoolExtensions.h"
#include "core/kit/CustomDebugger.h"
#include "core/kit/DateTimeExtension.h"
#include "core/kit/DictionaryExtension.h"
#include "core/kit/KelmorConfig.h"
#include "core/kit/KelmorDispatcher.h"
#include "core/kit/KelmorLog.h"
#include "core/kit/KelmorTarvo.h"
#include "core/kit/KelmorTarvoCore.h"
#include "core/kit/PlaneModeController.h"
#include "core/kit/PrivacyUtils.h"
#include "core/kit/StringExtension.h"
#include "platform/runtime/testing/WorldTest.h"

namespace {

class KelmorTarvoTest : public engine::testing::WorldTest {};

TEST_F(KelmorTarvoTest, InitCallbackRunsOnceAlsoWhenSubscribedLate) {
    int early = 0;
    int late = 0;
    const int token = KelmorTarvo::SubscribeOnInitFinishedEvent([&](const KelmorTarvo::InitResult&) { ++early; });
    int dropped = 0;
    const int droppedToken = KelmorTarvo::SubscribeOnInitFinishedEvent([&](const KelmorTarvo::InitResult&) { ++dropped; });
    KelmorTarvo::UnSubscribeOnInitFinishedEvent(droppedToken);
    // Initialising takes some frames, so the test steps until the kit reports it is ready, with 20
    // as the limit. The two earlier subscriptions had to be made before this point.
    ASSERT_TRUE(StepUntil([] { return KelmorTarvo::Kit().IsInitialised(); }, 20));
    KelmorTarvo::SubscribeOnInitFinishedEvent([&](const KelmorTarvo::InitResult&) { ++late; });
    // The extra frames would expose a callback that runs a second time.
    StepFrames(3);
    KelmorTarvo::UnSubscribeOnInitFinishedEvent(token);

    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(dropped, 0);
}

TEST_F(KelmorTarvoTest, InterstitialCompletesOnceWhetherShownOrDeclined) {
    ASSERT_TRUE(StepUntil([] { return KelmorTarvo::Kit().IsInitialised(); }, 20));
    int completions = 0;
    // The first request is scripted to be declined. Its completion must still run, otherwise a
    // caller waiting for it would never continue.
    KelmorTarvo::Kit().GetAds().ScriptInterstitial({false, std::nullopt});
    KelmorTarvo::ShowInterstitial([&] { ++completions; }, false, std::string("after_revive"));
    StepFrames(2);
    EXPECT_EQ(completions, 1);

    KelmorTarvo::ShowInterstitial([&] { ++completions; });
    // The second request is shown, so time must pass before it completes. The shown count of 1
    // below confirms that the declined request was not counted.
    StepSeconds(2.0);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(KelmorTarvo::Kit().GetAds().InterstitialsShown(), 1);
}

TEST_F(KelmorTarvoTest, PlayStartsThroughTheOfflineGate) {
    std::vector<std::string> calls;
    PlaneModeController::RegisterToInGameDisconnection([&] { calls.push_back("lost"); }, [&] { calls.push_back("back"); });
    KelmorTarvo::Kit().Gate().SetOnline(false);
    PlaneModeController::TryStartGame([&] { calls.push_back("play"); });
    EXPECT_TRUE(calls.empty()) << "held while offline; in the menus the actions stay silent";
    // Coming back online runs the held action at once, without a frame being stepped. From here
    // play counts as running, so the next loss and return reach the registered actions.
    KelmorTarvo::Kit().Gate().SetOnline(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"play"}));
    KelmorTarvo::Kit().Gate().SetOnline(false);
    KelmorTarvo::Kit().Gate().SetOnline(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "lost", "back"})) << "during play";
    // Ending play silences the registered actions again: the third loss and return add nothing to
    // the three recorded calls.
    PlaneModeController::PlayEnded();
    KelmorTarvo::Kit().Gate().SetOnline(false);
    KelmorTarvo::Kit().Gate().SetOnline(true);
    EXPECT_EQ(calls.size(), 3u) << "play is over";
}

}  // namespace
