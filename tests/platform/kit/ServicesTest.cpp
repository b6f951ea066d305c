/*
 * Exercises the kit's other services together with the frame loop that delivers their notices. Hub
 * notices, GDPR answers and some purchase failures wait for the next frame, while the offline gate
 * and purchase completion or cancelling call back inside the call, and many checks turn on that
 * difference. Analytics events are kept in memory and also written as one JSON line each in the
 * save folder. Counters and the ads switch live in the key-value store and carry over when the
 * world is reset. The store tests add a price catalogue and listeners that write what they hear to
 * a log.
 */
#include "KitTestSupport.h"

#include "platform/device/Clipboard.h"
#include "platform/kit/KitExtensions.h"
#include "platform/kit/RatingPrompt.h"
#include "platform/system/TypeRegistry.h"

#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine::kit {
namespace {

using ServicesTest = KitTest;

TEST_F(ServicesTest, OfflineGateHoldsTheStartUntilOnline) {
    OfflineGate& gate = Kit().Gate();
    std::vector<std::string> events;
    // Two actions are registered, the first for losing the connection during play and the second
    // for its return. Writing both to one list with the starts makes their order checkable.
    gate.RegisterToInGameDisconnection([&] { events.push_back("lost"); }, [&] { events.push_back("back"); });
    gate.TryStartGame([&] { events.push_back("play 1"); });
    EXPECT_EQ(events, std::vector<std::string>{"play 1"}) << "online: at once";

    // Play 1 is running, so this loss calls the first action at once, with no frame in between.
    gate.SetOnline(false);
    gate.TryStartGame([&] { events.push_back("play 2"); });
    // The gate holds one start only, so this request takes the place of play 2, which never runs.
    gate.TryStartGame([&] { events.push_back("play 3"); });
    EXPECT_TRUE(gate.HasHeldAction());
    EXPECT_EQ(events, (std::vector<std::string>{"play 1", "lost"})) << "held while offline";
    // The gate is already offline, so a repeated report must not run the loss action again.
    gate.SetOnline(false);
    gate.SetOnline(true);
    // The return action comes before the held start, so whatever the loss action did has been
    // undone by the time the game begins.
    EXPECT_EQ(events, (std::vector<std::string>{"play 1", "lost", "back", "play 3"})) << "the latest request runs once";
    // Being told online twice must neither repeat the return action nor run the held start again.
    gate.SetOnline(true);
    EXPECT_FALSE(gate.HasHeldAction());
    EXPECT_EQ(events.size(), 4u);
}

// The game's disconnection action stops time; in the menus it would freeze their tweens.
TEST_F(ServicesTest, OfflineGateActionsRunOnlyForConnectionLostDuringPlay) {
    OfflineGate& gate = Kit().Gate();
    std::vector<std::string> events;
    gate.RegisterToInGameDisconnection([&] { events.push_back("lost"); }, [&] { events.push_back("back"); });
    // No start has gone through the gate yet, so neither this loss nor the return after it may
    // call an action.
    gate.SetOnline(false);
    gate.SetOnline(true);
    EXPECT_TRUE(events.empty()) << "menus: nothing plays yet";
    EXPECT_FALSE(gate.IsPlaying());

    gate.TryStartGame([&] { events.push_back("play"); });
    EXPECT_TRUE(gate.IsPlaying());
    gate.SetOnline(false);
    EXPECT_EQ(events, (std::vector<std::string>{"play", "lost"}));
    gate.PlayEnded();  // the player leaves the race while offline
    // Play is over, but its loss action did run, so the return action is still owed. Skipping it
    // would leave the effect of the loss in place.
    gate.SetOnline(true);
    EXPECT_EQ(events, (std::vector<std::string>{"play", "lost", "back"})) << "what the loss did is undone";

    gate.SetOnline(false);
    gate.SetOnline(true);
    // The last loss came after play had ended, so neither action ran and the count stays at three.
    EXPECT_EQ(events.size(), 3u) << "play is over";

    // A start held while offline begins play when it runs.
    gate.SetOnline(false);
    gate.TryStartGame([&] { events.push_back("play again"); });
    // A held start is not play yet. The gate counts play from the moment the action runs, on the
    // return of the connection.
    EXPECT_FALSE(gate.IsPlaying());
    gate.SetOnline(true);
    EXPECT_EQ(events.back(), "play again");
    EXPECT_TRUE(gate.IsPlaying());
    gate.SetOnline(false);
    // This loss does call the action, which shows that a start released by the gate counts as play
    // just as a direct one does.
    EXPECT_EQ(events.back(), "lost");
}

TEST_F(ServicesTest, HubNoticesFromAWorkerThreadArriveOnTheMainThreadInOrder) {
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
    // Records the text and the thread it ran on. There is no lock, so the lists rely on the
    // notices arriving on the main thread only.
    auto note = [&](std::string what) {
        heard.push_back(std::move(what));
        threads.push_back(std::this_thread::get_id());
    };
    AnalyticsHub& hub = Kit().Hub();
    std::vector<Subscription> subs;
    subs.push_back(hub.OnInterstitialLoadRequestEvent.Subscribe([&](const AdInfo& i) { note("request " + i.ImpressionId); }));
    // The price is read without a check, so the raise below has to supply one. Its 12.0 is cut to
    // an integer and gives the text 12.
    subs.push_back(hub.OnInterstitialLoadedEvent.Subscribe([&](const AdLoadedInfo& i) { note("loaded cpm " + std::to_string(static_cast<int>(*i.InterstitialCpm))); }));
    // The record is optional for this notice. The worker raises it with nullopt, and the
    // subscriber receives a null pointer.
    subs.push_back(hub.OnInterstitialClickedEvent.Subscribe([&](const AdInfo* i) { note(i ? "clicked" : "clicked without record"); }));
    // An unset reward is read as not earned, which is why the expected text is rv skipped.
    subs.push_back(hub.OnRewardedVideoClosedEvent.Subscribe([&](const AdClosedInfo& i) { note(i.AdReward.value_or(false) ? "rv rewarded" : "rv skipped"); }));
    subs.push_back(hub.OnTrackPerformanceMetricsEvent.Subscribe([&](const PerformanceMetrics& m) { note("bad " + std::to_string(m.BadFrames)); }));
    subs.push_back(hub.OnAttributionChangedEvent.Subscribe([&](const AttributionInfo& a) { note("attribution " + a.Network); }));
    subs.push_back(hub.OnImpressionTrackedEvent.Subscribe([&](const ImpressionInfo& i) { note(i.Revenue ? "revenue" : "no revenue"); }));

    // The seven raises come from a thread that is not the main one. Each may only queue its
    // notice.
    std::thread worker([&hub] {
        hub.RaiseInterstitialLoadRequest(AdInfo{"imp-1"});
        hub.RaiseInterstitialLoaded(AdLoadedInfo{"imp-1", "net", "crea", 12.0, std::nullopt});
        hub.RaiseInterstitialClicked(std::nullopt);
        hub.RaiseRewardedVideoClosed(AdClosedInfo{"imp-2", "net", "crea", 30000, std::nullopt});
        hub.RaisePerformanceMetrics(PerformanceMetrics{3, 1});
        hub.RaiseAttributionChanged(AttributionInfo{"organic", "", "", std::nullopt, ""});
        hub.RaiseImpressionTracked(ImpressionInfo{0.02, AdUnitFormat::Banner});
    });
    // Waiting here means that every raise has happened before the list is checked. It is empty
    // because the notices are queued, not because the worker was slow.
    worker.join();
    EXPECT_TRUE(heard.empty()) << "nothing runs on the worker";
    StepFrames(1);
    // One frame delivers the whole queue, in the order of the raises and across the different
    // event types.
    EXPECT_EQ(heard, (std::vector<std::string>{"request imp-1", "loaded cpm 12", "clicked without record", "rv skipped",
                                               "bad 3", "attribution organic", "revenue"}));
    for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(ServicesTest, AnalyticsKeepsKeyOrderInMemoryAndInTheFile) {
    Analytics& analytics = Kit().GetAnalytics();
    // The keys go in as coin_balance, character, level, score. Sorted keys would put character
    // first, so the check below fails if the order of insertion is lost.
    Properties context = Properties::object();
    context["coin_balance"] = 120;
    context["character"] = "Boy";
    context["level"] = "3";
    // Widened to double, 0.1f would print as 0.10000000149011612, but the line in the file must
    // read 0.1.
    context["score"] = 0.1f;
    Properties props = Properties::object();
    props["zone"] = "gold";
    analytics.TrackCustomEvent("level_done", props, std::string("custom"),
                               std::vector<AnalyticsProvider>{AnalyticsProvider::GameEvents}, context);
    // Gives a name only, to check what is filled in for the arguments left out.
    analytics.TrackCustomEvent("menu_opened");

    ASSERT_EQ(analytics.Events().size(), 2u);
    const Properties& line = analytics.Events()[0].line;
    std::vector<std::string> keys;
    for (const auto& [key, value] : line["context"].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"coin_balance", "character", "level", "score"}));
    EXPECT_TRUE(line["context"]["coin_balance"].is_number_integer());
    EXPECT_EQ(line["providers"], Properties::parse(R"(["GameEvents"])"));
    const Properties& bare = analytics.Events()[1].line;
    EXPECT_EQ(bare["providers"], Properties::parse(R"(["GameEvents","Kit"])")) << "none given: the defaults";
    // A type that was not given is written as null, so the key is still present in the line.
    EXPECT_TRUE(bare["type"].is_null());
    EXPECT_EQ(analytics.CustomEvents("level_done").size(), 1u);

    // The file is read while the kit is still running, so each event has to reach the disk when it
    // is tracked and not at shutdown. The fixture creates only the remote folder, so the save
    // folder must come from the kit.
    std::ifstream in(Path("save/analytics.jsonl"));
    std::vector<std::string> lines;
    for (std::string text; std::getline(in, text);) lines.push_back(text);
    ASSERT_EQ(lines.size(), 2u);
    // Compared as exact text, so the order of the outer keys and the form of the numbers are part
    // of the file format.
    EXPECT_EQ(lines[0],
              R"({"event":"custom_event","name":"level_done","type":"custom","providers":["GameEvents"],)"
              R"("properties":{"zone":"gold"},"context":{"coin_balance":120,"character":"Boy","level":"3","score":0.1}})");
}

TEST_F(ServicesTest, AnalyticsTextsWithBrokenUtf8AreKeptAndWritten) {
    Analytics& analytics = Kit().GetAnalytics();
    Properties props = Properties::object();
    // 0xC3 opens a two-byte UTF-8 character and the second byte is missing. A strict JSON writer
    // throws on such text.
    props["player"] = std::string("Bo\xC3");  // a name cut inside a character
    EXPECT_NO_THROW(analytics.TrackCustomEvent("renamed", props));
    // A second event with sound text shows that the broken one did not stop the recording.
    EXPECT_NO_THROW(analytics.TrackCustomEvent("after"));
    ASSERT_EQ(analytics.Events().size(), 2u);

    std::ifstream in(Path("save/analytics.jsonl"));
    std::vector<std::string> lines;
    for (std::string text; std::getline(in, text);) lines.push_back(text);
    ASSERT_EQ(lines.size(), 2u) << "the file keeps taking events";
    // The bytes EF BF BD are U+FFFD, the Unicode replacement character. The cut letter is replaced
    // by it and the rest of the name stays.
    EXPECT_NE(lines[0].find("\"player\":\"Bo\xEF\xBF\xBD\""), std::string::npos) << lines[0];
}

TEST_F(ServicesTest, GameFinishedMeasuresTheGameAndRaisesTheHubNotice) {
    Analytics& analytics = Kit().GetAnalytics();
    std::optional<GameFinishedParameters> heard;
    auto s = Kit().Hub().OnGameFinishedEvent.Subscribe([&](const GameFinishedParameters& p) { heard = p; });
    // Eight frames of 0.25 s make 2 s, expected below as 2000 ms. A quarter has an exact binary
    // form, so the sum carries no rounding error.
    SetFrameTime(0.25f);
    analytics.OnGameStarted("4", std::nullopt, Properties::object());
    StepFrames(8);
    // The caller leaves gameDuration alone, and Analytics works it out from the start of the game.
    GameFinishedParameters finished;
    finished.status = true;
    finished.score = 150.0f;
    finished.level = "4";
    finished.nbInGameBoostersUsed = 2;
    finished.gameEndReason = "Finished";
    analytics.OnGameFinished(finished);
    // Delivers the hub notice. The frame comes after the game was reported finished, so it adds
    // nothing to the duration.
    StepFrames(1);
    ASSERT_TRUE(heard.has_value());
    EXPECT_TRUE(heard->status);
    EXPECT_EQ(heard->gameDuration, 2000);
    EXPECT_EQ(Kit().Counters().GetGameCount(), 1);
    const Properties& line = analytics.EventsOfKind("game_finished").front()->line;
    EXPECT_EQ(line["gameDuration"], 2000);
    EXPECT_EQ(line["nbInGameBoostersUsed"], 2);

    // The placement and the transaction type are not set here. The first must be logged as null
    // and the second as In.
    ItemTransactionParameters t;
    t.item = {"coins", "soft_currency"};
    t.nbUnits = 50;
    t.balance = 170;
    t.subPlacement = "shop";
    analytics.OnItemTransaction(t);
    const Properties& tx = analytics.Events().back().line;
    EXPECT_EQ(tx["itemType"], "soft_currency");
    EXPECT_TRUE(tx["placement"].is_null());
    EXPECT_EQ(tx["transactionType"], "In");
}

// Adds a catalogue that prices one product, smallgems. The catalogue sits in the remote folder
// beside the record files.
class StoreTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        WriteFile("remote/store.json",
                  R"({"products": {"smallgems": {"localizedPrice": "$4.99", "price": 4.99, "isoCurrencyCode": "USD"}}})");
        // The same folder as the base SetUp named, set again now that the catalogue is in it.
        Kit().SetRemoteFolder(Path("remote"));
    }
    // Registers a listener that writes each report to the given list, and returns its id. The list
    // is captured by reference, so it must live as long as reports can still arrive. The handle
    // flag is what the listener answers to a completed purchase, to say whether it dealt with it.
    int Listen(std::vector<std::string>& log, bool handle) {
        PurchaseListener l;
        l.onInitializeSuccess = [&log] { log.push_back("ready"); };
        l.onInitializeFailure = [&log](StoreFailureReason r) { log.push_back("failed " + std::string(StoreFailureReasonName(r))); };
        l.onPurchaseComplete = [&log, handle](const ProductInfo& p) {
            log.push_back("complete " + p.productId);
            return handle;
        };
        l.onPurchaseFailure = [&log](PurchaseFailureReason r, const ProductInfo* p, const std::string&) {
            // A failure may come without a product, and the pointer is then null and written as a
            // dash.
            log.push_back("failure " + std::string(PurchaseFailureReasonName(r)) + " " + (p ? p->productId : "-"));
        };
        return Kit().GetStore().AddListener(l);
    }
};

TEST_F(StoreTest, PurchasesCompleteFailOrCancelThroughTheListeners) {
    std::vector<std::string> first;
    std::vector<std::string> second;
    // Registered before initialisation and answering false, so it hears completed purchases
    // without counting as their handler.
    Listen(first, false);
    Initialise();
    const int handler = Listen(second, true);
    EXPECT_EQ(first, std::vector<std::string>{"ready"});
    EXPECT_EQ(second, std::vector<std::string>{"ready"}) << "a late listener hears the ready report at once";

    Store& store = Kit().GetStore();
    // A purchase stays pending until the test completes or cancels it, which stands in for the
    // player's answer.
    store.Purchase("smallgems");
    EXPECT_EQ(store.PendingPurchase(), "smallgems");
    EXPECT_TRUE(store.CompletePendingPurchase());
    // Both listeners heard the completion, but only the second answered true, so its id is the one
    // recorded.
    EXPECT_EQ(store.LastHandledBy(), handler);
    EXPECT_EQ(first.back(), "complete smallgems");
    EXPECT_EQ(second.back(), "complete smallgems");

    // This product is not in the catalogue and still becomes pending, so a purchase does not need
    // a known price.
    store.Purchase("largegems");
    // Refused because largegems is pending, but the refusal is reported on the next frame. The
    // cancellation below is reported at once, so listeners hear it first although it was made
    // later.
    store.Purchase("mediumgems");
    EXPECT_TRUE(store.CancelPendingPurchase());
    EXPECT_EQ(second.back(), "failure UserCancelled largegems");
    StepFrames(1);
    EXPECT_EQ(second.back(), "failure ExistingPurchasePending mediumgems") << "a second purchase fails while one runs";
    // Nothing is pending any more: largegems was cancelled, and the refused mediumgems did not
    // take its place.
    EXPECT_FALSE(store.CompletePendingPurchase());

    EXPECT_EQ(store.GetLocalizedPrice("smallgems"), "$4.99");
    ASSERT_TRUE(store.GetPriceInfo("smallgems").has_value());
    EXPECT_DOUBLE_EQ(store.GetPriceInfo("smallgems")->price, 4.99);
    EXPECT_EQ(store.GetPriceInfo("smallgems")->isoCurrencyCode, "USD");
    EXPECT_FALSE(store.GetLocalizedPrice("unknown").has_value());
    // A price can also be set in code for a product outside the catalogue. The display text is
    // kept as given, with its decimal comma, apart from the numeric price.
    store.SetPrice("bundle", std::string("4,99 €"), PriceInfo{4.99, "EUR"});
    EXPECT_EQ(store.GetLocalizedPrice("bundle"), "4,99 €");
}

TEST_F(StoreTest, PurchasesBeforeTheStoreIsReadyFail) {
    // Has to be set before initialising, as that is when the store would otherwise report itself
    // ready.
    Kit().Settings().storeReadyAtInit = false;
    std::vector<std::string> log;
    Listen(log, true);
    Initialise();
    Kit().GetStore().Purchase("smallgems");
    StepFrames(1);
    // The whole log is one failure, so no ready report came before it.
    EXPECT_EQ(log, std::vector<std::string>{"failure PurchasingUnavailable smallgems"});
    Kit().GetStore().ReportFailed(StoreFailureReason::AppNotKnown);
    EXPECT_EQ(log.back(), "failed AppNotKnown");
}

TEST_F(StoreTest, TheNoAdsButtonSwitchesTheKitsAdsOff) {
    Initialise();
    std::vector<bool> notices;
    auto s = Kit().GetAds().OnAdsSwitchChanged.Subscribe([&](bool off) { notices.push_back(off); });
    Kit().GetStore().BuyNoAds();
    EXPECT_EQ(Kit().GetStore().PendingPurchase(), "no_ads");
    // The purchase is only pending here. Ads go off when it completes, so a cancelled purchase
    // leaves them on.
    EXPECT_FALSE(Kit().GetAds().AreAdsOff());
    Kit().GetStore().CompletePendingPurchase();
    EXPECT_TRUE(Kit().GetAds().AreAdsOff());
    EXPECT_EQ(notices, std::vector<bool>{true});
    Kit().GetAnalytics().TrackNoAdsClick();
    // Exactly one event, so the purchase above did not log a click of its own. The caller has to
    // track the click.
    EXPECT_EQ(Kit().GetAnalytics().EventsOfKind("no_ads_click").size(), 1u);
}

TEST_F(ServicesTest, PrivacyAnswersOnTheMainThread) {
    Privacy& privacy = Kit().GetPrivacy();
    privacy.SetGdprApplies(true);
    std::optional<bool> applies;
    privacy.RequestGdprApplicability([&](bool a) { applies = a; });
    // The answer is queued even though the value is already known, so the caller must not expect
    // it before the next frame.
    EXPECT_FALSE(applies.has_value());
    StepFrames(1);
    EXPECT_EQ(applies, true);
    privacy.ShowGdprSettings();
    EXPECT_EQ(privacy.SettingsShownCount(), 1);
    // Nothing was set for these two, so they pin the defaults: consent given and authorisation not
    // determined.
    EXPECT_TRUE(privacy.HasAdsConsent());
    EXPECT_EQ(AuthorizationStatusName(privacy.GetAuthorizationStatus()), "NotDetermined");
}

TEST_F(ServicesTest, CountersSessionAndUserId) {
    AnalyticsCounters& counters = Kit().Counters();
    // The counters work without initialisation. The count is 1 because the fixture starts each
    // test with an empty key-value store.
    EXPECT_EQ(counters.GetAppLaunchCount(), 1);
    EXPECT_EQ(counters.Session().count, 1);
    EXPECT_EQ(counters.Session().id.size(), 32u);
    EXPECT_FALSE(counters.GetUserId().empty());
    EXPECT_TRUE(counters.GetFirstAppLaunchDate().has_value());
    EXPECT_FALSE(counters.GetAttributionData().has_value());
    counters.SetAttributionData(AttributionData{"mmp-user", "network", "", "", 1.5, "USD"});
    EXPECT_EQ(counters.GetAttributionData()->UserId, "mmp-user");
}

TEST_F(ServicesTest, CountersAndTheAdsSwitchOutliveARun) {
    Initialise();
    Kit().GetAds().SwitchAdsOff();
    Kit().Counters().CountGame();
    // The values are copied, because the reset replaces the world and the counters they came from.
    const std::string userId = Kit().Counters().GetUserId();
    const auto firstLaunch = Kit().Counters().GetFirstAppLaunchDate();
    const std::string session = Kit().Counters().Session().id;
    // SetUp does not run again, so the store keeps its content and the new kit counts a second
    // launch.
    ResetWorld();  // the next launch, same key-value store
    EXPECT_EQ(Kit().Counters().GetAppLaunchCount(), 2);
    EXPECT_EQ(Kit().Counters().Session().count, 2);
    // The session id is new on each launch, while the user id and the first launch date must stay
    // as they were.
    EXPECT_NE(Kit().Counters().Session().id, session);
    EXPECT_EQ(Kit().Counters().GetGameCount(), 1);
    EXPECT_EQ(Kit().Counters().GetUserId(), userId);
    EXPECT_EQ(Kit().Counters().GetFirstAppLaunchDate(), firstLaunch);
    // The new kit has not been initialised, so the switch is restored from the store without that
    // step.
    EXPECT_TRUE(Kit().GetAds().AreAdsOff());
}

TEST_F(ServicesTest, ExtensionsAndLog) {
    EXPECT_EQ(KitExtensions::ToInt(true), 1);
    // An empty optional stays empty and does not become 0, so an unknown value can be told from
    // false.
    EXPECT_EQ(KitExtensions::ToInt(std::optional<bool>()), std::nullopt);
    EXPECT_EQ(KitExtensions::ToInt(std::optional<bool>(false)), 0);
    EXPECT_EQ(KitExtensions::ToIsoFormat(system::DateTime(2024, 3, 9, 7, 5, 4, 32, system::DateTimeKind::Local)),
              "2024-03-09T07:05:04.032Z") << "the date's own fields, not converted";
    Properties table = Properties::object();
    // An empty optional adds no key at all, unlike the analytics lines, where a missing value is
    // written as null.
    KitExtensions::AddIfNotNull(table, "a", std::optional<int>());
    KitExtensions::AddIfNotNull(table, "b", std::optional<double>(2.5));
    KitExtensions::AddIfNotNull(table, "c", std::optional<std::string>(""));
    KitExtensions::AddIfNotNull(table, "d", std::string_view("x"));
    EXPECT_EQ(table.dump(), R"({"b":2.5,"d":"x"})");
    KitExtensions::CopyToClipboard("debug info");
    EXPECT_EQ(world().Service<device::Clipboard>().GetText(), "debug info");

    Kit().Logger().Error("ads", "[AdNetwork]", "boom");
    Kit().LogException("caught");
    // The channel gets its brackets from the logger, while the tag is passed with its own.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "[ads] [AdNetwork] boom"));
    ASSERT_EQ(Kit().Logger().Exceptions().size(), 1u);
    // The tag is also kept as a separate field of the line, so it can be read without taking the
    // text apart.
    EXPECT_EQ(Kit().Logger().Lines()[0].tag, "[AdNetwork]");
}

TEST_F(ServicesTest, RatingPromptAsksOnceTheMinimumOfGamesIsReached) {
    auto& prompt = CreateObject("AppRater").AddComponent<RatingPrompt>();
    // The minimum is set through the type registry under its field name, so renaming the field
    // breaks this lookup.
    const system::FieldInfo* field = system::TypeRegistry::Find<RatingPrompt>()->FindField("_minimumGamesPlayed");
    ASSERT_NE(field, nullptr);
    // The setter reports whether the value was accepted. Without this check, a refused value would
    // only show later as a prompt at the wrong game.
    ASSERT_TRUE(field->set(&prompt, system::Variant(2)));
    EXPECT_EQ(prompt.MinimumGamesPlayed(), 2);
    for (int game = 0; game < 3; ++game) {
        Kit().GetAnalytics().OnGameStarted("1");
        Kit().GetAnalytics().OnGameFinished(GameFinishedParameters{});
        StepFrames(1);
        // With a minimum of 2, the first game must not prompt (index 0) and the second must (index
        // 1).
        EXPECT_EQ(prompt.HasPrompted(), game >= 1) << "after game " << game + 1;
    }
    // The third game is past the minimum as well, and must not ask a second time.
    EXPECT_EQ(prompt.PromptCount(), 1);
}

}  // namespace
}  // namespace engine::kit
