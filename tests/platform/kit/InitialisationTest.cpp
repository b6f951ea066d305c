/*
 * Checks how the kit's initialisation finishes, whom it tells and what it passes to the ad-network
 * plug-in. Finishing runs the waiting subscribers once, and a subscriber that comes later is
 * called at once. On the way the kit sends one extra parameter, the consent, the do-not-sell flag
 * and then the initialise call, either to its own plug-in or to the functions the game supplied.
 * Privacy answers, a replacement set-up and the plug-in's absence are therefore arranged before
 * initialising. Some tests step frames to the finish and others force it.
 */
#include "KitTestSupport.h"

#include "platform/device/Application.h"
#include "platform/device/Haptics.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine::kit {
namespace {

using InitialisationTest = KitTest;

TEST_F(InitialisationTest, SubscribersBeforeInitRunOnceWhenItFinishes) {
    // This test does not force the finish but lets frames carry it: after two of the three frames
    // nothing has run, and the third completes it.
    Kit().SetInitFrames(3);
    int early = 0;
    int dropped = 0;
    Kit().SubscribeOnInitFinished([&](const InitResult& result) {
        EXPECT_TRUE(result.success);
        ++early;
    });
    // Cancelled before the finish, so it must not run at all, while the subscription made before
    // it stays in place.
    const int id = Kit().SubscribeOnInitFinished([&](const InitResult&) { ++dropped; });
    Kit().UnsubscribeOnInitFinished(id);
    StepFrames(2);
    EXPECT_FALSE(Kit().IsInitialised());
    EXPECT_EQ(early, 0);
    StepFrames(1);
    EXPECT_TRUE(Kit().IsInitialised());
    EXPECT_EQ(early, 1);
    StepFrames(5);
    EXPECT_EQ(early, 1) << "once only";
    EXPECT_EQ(dropped, 0);
}

TEST_F(InitialisationTest, SubscriberAfterInitRunsAtOnce) {
    Initialise();
    int late = 0;
    Kit().SubscribeOnInitFinished([&](const InitResult&) { ++late; });
    // Checked with no frame stepped since subscribing, so the call must happen inside the
    // subscription itself.
    EXPECT_EQ(late, 1);
    StepFrames(2);
    EXPECT_EQ(late, 1);
}

TEST_F(InitialisationTest, ASubscriberMayUnsubscribeAnotherDuringThePass) {
    std::vector<std::string> order;
    // Captured by reference because the second id is known only after the first subscriber is
    // registered. The first callback reads it later, when the pass runs.
    int second = 0;
    Kit().SubscribeOnInitFinished([&](const InitResult&) {
        order.push_back("first");
        Kit().UnsubscribeOnInitFinished(second);
    });
    second = Kit().SubscribeOnInitFinished([&](const InitResult&) { order.push_back("second"); });
    Kit().SubscribeOnInitFinished([&](const InitResult&) { order.push_back("third"); });
    // Called directly, without the fixture's extra frame, so the whole pass must run inside this
    // call.
    Kit().FinishInitialisation();
    // Removing an entry during the pass must stop that entry only. The third subscriber is neither
    // skipped nor run twice.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
}

// A pair of privacy answers and the do-not-sell value the plug-in must receive. That value is true
// only when do-not-sell was asked for and ads consent was refused.
struct SetupCase {
    bool consent;
    bool doNotSell;
    bool expectedDoNotSell;
};

class AdNetworkSetupTest : public KitTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(AdNetworkSetupTest, CallsThePlugInInOrderAtInitialisation) {
    const SetupCase c = GetParam();
    // Both answers are set first, since the plug-in receives them during initialisation.
    Kit().GetPrivacy().SetAdsConsent(c.consent);
    Kit().GetPrivacy().SetDoNotSell(c.doNotSell);
    Initialise();
    const AdNetworkPlugin& plugin = Kit().Plugin();
    // The whole log is compared, so a repeated, extra or reordered call fails. Parameters and
    // privacy flags must reach the plug-in before its initialise call.
    EXPECT_EQ(plugin.CallLog(),
              (std::vector<std::string>{"setExtraParameter", "setHasUserConsent", "setDoNotSell", "initialize"}));
    EXPECT_EQ(plugin.ExtraParameter("ads_enforcement"), "false");
    EXPECT_EQ(plugin.Consent(), c.consent);
    EXPECT_EQ(plugin.DoNotSell(), c.expectedDoNotSell);
    EXPECT_EQ(plugin.InitializeCalls(), 1);
}

// All four combinations. With consent given, a do-not-sell request of true still arrives as false,
// and only refused consent with do-not-sell gives true.
INSTANTIATE_TEST_SUITE_P(ConsentAndDoNotSell, AdNetworkSetupTest,
                         ::testing::Values(SetupCase{true, true, false}, SetupCase{true, false, false},
                                           SetupCase{false, true, true}, SetupCase{false, false, false}));

TEST_F(InitialisationTest, TheGamesBridgeCanTakeTheSetUpCalls) {
    std::vector<std::string> calls;
    // The functions go by position: extra parameter, consent, do-not-sell, initialise. They take
    // the place of the plug-in's calls, so its own log must stay empty.
    Kit().SetAdNetworkSetup(AdNetworkSetup{
        [&](const std::string& k, const std::string& v) { calls.push_back(k + "=" + v); },
        [&](bool consent) { calls.push_back(consent ? "consent" : "no consent"); },
        [&](bool dns) { calls.push_back(dns ? "dns" : "no dns"); },
        [&] { calls.push_back("init"); }});
    Initialise();
    // No privacy answer was set here, so this also pins the defaults: consent given and
    // do-not-sell off.
    EXPECT_EQ(calls, (std::vector<std::string>{"ads_enforcement=false", "consent", "no dns", "init"}));
    EXPECT_TRUE(Kit().Plugin().CallLog().empty());
}

TEST_F(InitialisationTest, AnAbsentPlugInIsOneInformationLineAndNoCalls) {
    Kit().Plugin().SetAbsent(true);
    Initialise();
    EXPECT_TRUE(Kit().Plugin().CallLog().empty());
    EXPECT_EQ(log().ErrorCount(), 0u);
    EXPECT_EQ(Kit().FindAdNetworkPlugin(AdNetworkPlugin::ClassName), nullptr);  // the game's bridge looks again
    // The expected text is built from the class name constant and matched in full, along with the
    // Info level.
    const std::string line = "Ad-network plug-in class \"" + std::string(AdNetworkPlugin::ClassName) + "\" was not found";
    const auto count = std::count_if(log().Lines().begin(), log().Lines().end(), [&](const LogLine& l) {
        return l.level == LogLevel::Info && l.text == line;
    });
    // Two lookups have failed by now, one during initialisation and one above, yet the line must
    // appear once.
    EXPECT_EQ(count, 1);
    Kit().Plugin().SetAbsent(false);
    ASSERT_NE(Kit().FindAdNetworkPlugin(AdNetworkPlugin::ClassName), nullptr);
    // A name no plug-in class has is a fault of the caller.
    EXPECT_EQ(Kit().FindAdNetworkPlugin("com.other.Plugin"), nullptr);
    // The total is one, so the absent plug-in has added no error and only the unknown name counts.
    EXPECT_EQ(log().ErrorCount(), 1u);
}

TEST_F(InitialisationTest, PlugInKeepsExtrasAndSwitchesForInspection) {
    AdNetworkPlugin& plugin = Kit().Plugin();
    plugin.setExtraParameters(R"({"a":1})");
    // The second text replaces the first and is not merged with it, while the call count still
    // goes up to 2.
    plugin.setExtraParameters(R"({"b":2})");
    plugin.setVerboseLogging(true);
    plugin.setTestMode(true);
    plugin.setExtraParameter("diagnostic_sampling_percentage", "50");
    // Setting a key again overwrites its value, so one entry remains and it holds 100.
    plugin.setExtraParameter("diagnostic_sampling_percentage", "100");
    EXPECT_EQ(plugin.LastExtrasJson(), R"({"b":2})");
    EXPECT_EQ(plugin.ExtrasCalls(), 2);
    EXPECT_TRUE(plugin.Verbose());
    EXPECT_TRUE(plugin.TestMode());
    EXPECT_EQ(plugin.ExtraParameters().size(), 1u);
    EXPECT_EQ(plugin.ExtraParameter("diagnostic_sampling_percentage"), "100");
    // The setters work before initialisation and do not trigger it.
    EXPECT_FALSE(plugin.isInitialized());
    plugin.SetDebugInfo(std::nullopt);
    EXPECT_FALSE(plugin.logSdkDebugInfo().has_value());
}

TEST_F(InitialisationTest, FlagsAndSettings) {
    EXPECT_FALSE(Kit().IsChinaApp());
    EXPECT_EQ(Kit().GetLocale(), "us");
    EXPECT_TRUE(Kit().IsAndroid());
    EXPECT_FALSE(Kit().IsIos());
    // The platform changes while the kit is alive, so the kit must read it on each question and
    // not keep an earlier answer. The no-ads product id follows it too.
    world().Service<device::Application>().SetPlatform(device::RuntimePlatform::IOS);
    Kit().Settings().noAdsProductIdIos = "noads_ios";
    EXPECT_TRUE(Kit().IsIos());
    EXPECT_EQ(Kit().NoAdsProductId(), "noads_ios");
    Kit().OnGameInteractable();
    EXPECT_EQ(Kit().GameInteractableNotices(), 1);
    Kit().Haptic(device::HapticType::Warning);
    EXPECT_EQ(world().Service<device::Haptics>().Count(device::HapticType::Warning), 1);
}

}  // namespace
}  // namespace engine::kit
