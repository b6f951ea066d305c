/*
 * Wires the kit's parts together and drives them from one frame callback. The constructor connects
 * the counters and the ads switch to the key-value store; OnFrame then waits out the configured
 * frames, finishes initialisation once and keeps updating the ads. Finishing sets up the ads, the
 * store and the ad network before any subscriber is told. Settings are read at that point, so
 * changes made earlier still take effect.
 */
#include "platform/kit/PublisherKit.h"

#include "platform/device/Application.h"
#include "platform/kit/RatingPrompt.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/MainThreadDispatcher.h"
#include "platform/runtime/Time.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFolders.h"

#include <algorithm>
#include <exception>
#include <filesystem>

namespace engine::kit {

// The order of the member declarations matters: hub_ comes before analytics_ and ads_, which
// receive it, and ads_ comes before store_, whose callback uses it.
PublisherKit::PublisherKit(World& world)
    : world_(world), analytics_(hub_), ads_(hub_), store_([this] { ads_.SwitchAdsOff(); }) {
    createdAtFrame_ = Time::frameCount();
    RatingPrompt::RegisterType();
    counters_.SetStorage(CounterStorage{
        [](std::string_view key) -> std::optional<int> {
            // A missing key becomes nullopt, which keeps "never stored" apart from a stored 0.
            if (!storage::KeyValueStore::HasKey(key)) return std::nullopt;
            return storage::KeyValueStore::GetInt(key);
        },
        [](std::string_view key, int value) { storage::KeyValueStore::SetInt(key, value); },
        [](std::string_view key) -> std::optional<std::string> {
            if (!storage::KeyValueStore::HasKey(key)) return std::nullopt;
            return storage::KeyValueStore::GetString(key);
        },
        [](std::string_view key, const std::string& value) { storage::KeyValueStore::SetString(key, value); },
        [] { storage::KeyValueStore::Save(); }});
    // The storage is connected first, so it is already in place when the launch begins.
    counters_.BeginLaunch();
    // A bought no-ads product stays bought across runs.
    ads_.SetAdsOffQuietly(storage::KeyValueStore::GetInt(AdsOffKey) == 1);
    // Installed after the stored switch has been applied, so loading it cannot trigger a write
    // back to the store.
    ads_.SetOnAdsSwitchStored([](bool off) {
        storage::KeyValueStore::SetInt(AdsOffKey, off ? 1 : 0);
        storage::KeyValueStore::Save();
    });
    analytics_.SetOnGameCounted([this] { counters_.CountGame(); });
    ads_.SetOnAdShown([this](bool interstitial) {
        if (interstitial) {
            counters_.CountInterstitial();
        } else {
            counters_.CountRewardedVideo();
        }
    });
    SetRemoteFolder((storage::SaveFolders::AppDataPath() / "remote").string());
    phase_ = world_.AddPhaseCallback(FramePhase::MainThreadWork, [this] { OnFrame(); });
}

// The frame callback captures this, so it has to be removed before the kit goes away.
PublisherKit::~PublisherKit() { world_.RemovePhaseCallback(phase_); }

int PublisherKit::SubscribeOnInitFinished(std::function<void(const InitResult&)> callback) {
    const int id = nextInitId_++;
    if (initialised_) {
        if (callback) {
            try {
                callback(InitResult{});
            } catch (const std::exception& e) {
                Log::Error(std::string("Kit initialisation callback failed: ") + e.what());
            }
        }
        return id;
    }
    // A null callback is queued and gets an id as well; FinishInitialisation skips it.
    initSubscribers_.push_back(InitEntry{id, std::move(callback)});
    return id;
}

void PublisherKit::UnsubscribeOnInitFinished(int id) {
    // An unknown or already used id matches nothing, so repeating the call does no harm.
    std::erase_if(initSubscribers_, [id](const InitEntry& e) { return e.id == id; });
}

void PublisherKit::OnFrame() {
    // A kit created at frame 10 with initFrames 2 finishes on the first call where the frame count
    // is 12 or more.
    if (!initialised_ && Time::frameCount() - createdAtFrame_ >= settings_.initFrames) FinishInitialisation();
    ads_.Update(Time::unscaledTimeAsDouble());
}

void PublisherKit::FinishInitialisation() {
    if (initialised_) return;
    // Set before anything is called, so a subscriber that calls this method again returns at once,
    // and one that subscribes another callback has it run immediately instead of queued.
    initialised_ = true;
    ads_.SetReady(true);
    store_.SetPurchasesEnabled(settings_.purchasesEnabled);
    store_.SetNoAdsProductId(NoAdsProductId());
    RunAdNetworkSetup();
    // Comes after the purchase flag and the product id, so the store has both when it reports
    // ready.
    if (settings_.storeReadyAtInit) store_.ReportReady();
    // Each subscriber runs once; one that unsubscribes another during the pass stops it.
    while (!initSubscribers_.empty()) {
        // Moved out and erased before the call, because the callback may unsubscribe others and
        // change the vector; taking the front each time avoids stale iterators.
        InitEntry entry = std::move(initSubscribers_.front());
        initSubscribers_.erase(initSubscribers_.begin());
        if (!entry.callback) continue;
        try {
            entry.callback(InitResult{});
        } catch (const std::exception& e) {
            Log::Error(std::string("Kit initialisation callback failed: ") + e.what());
        }
    }
    // Raised after the subscribers have run, so one that starts listening in its callback still
    // hears of a video that is already available.
    if (ads_.IsRewardedVideoAvailable()) ads_.RaiseRewardedVideoLoaded(true);
}

void PublisherKit::RunAdNetworkSetup() {
    const bool consent = privacy_.HasAdsConsent();
    const bool doNotSell = consent ? false : privacy_.DoNotSell();
    // initialize alone decides who takes the set-up: without it the other three functions are
    // ignored and the plug-in is used; with it, those left empty are skipped.
    if (adNetworkSetup_.initialize) {
        if (adNetworkSetup_.setExtraParameter) adNetworkSetup_.setExtraParameter("ads_enforcement", "false");
        if (adNetworkSetup_.setHasUserConsent) adNetworkSetup_.setHasUserConsent(consent);
        if (adNetworkSetup_.setDoNotSell) adNetworkSetup_.setDoNotSell(doNotSell);
        adNetworkSetup_.initialize();
        return;
    }
    AdNetworkPlugin* plugin = FindAdNetworkPlugin(AdNetworkPlugin::ClassName);
    if (!plugin) return;
    plugin->setExtraParameter("ads_enforcement", "false");
    plugin->setHasUserConsent(consent);
    plugin->setDoNotSell(doNotSell);
    plugin->initialize();
}

AdNetworkPlugin* PublisherKit::FindAdNetworkPlugin(std::string_view className) {
    const std::string missing = "Ad-network plug-in class \"" + std::string(className) + "\" was not found";
    // Absence is tested before the name, so a wrong name is an error only when the plug-in is
    // present.
    if (plugin_.IsAbsent()) {
        // The usual case off the devices: worth one line, not an error.
        if (!pluginAbsenceLogged_) Log::Info(missing);
        pluginAbsenceLogged_ = true;
        return nullptr;
    }
    if (className != AdNetworkPlugin::ClassName) {
        Log::Error(missing);
        return nullptr;
    }
    return &plugin_;
}

bool PublisherKit::IsAndroid() const {
    return world_.Service<device::Application>().Platform() == device::RuntimePlatform::Android;
}

bool PublisherKit::IsIos() const {
    return world_.Service<device::Application>().Platform() == device::RuntimePlatform::IOS;
}

const std::string& PublisherKit::NoAdsProductId() const {
    // Any platform other than iOS, desktop included, gets the Android id.
    return IsIos() ? settings_.noAdsProductIdIos : settings_.noAdsProductIdAndroid;
}

void PublisherKit::Haptic(device::HapticType type, bool fallbackToPlain) {
    world_.Service<device::Haptics>().Haptic(type, fallbackToPlain);
}

// Goes to the dispatcher without a poster's token, so the action does not depend on the kit still
// being alive.
void PublisherKit::Execute(std::function<void()> action) { MainThreadDispatcher::Enqueue(std::move(action)); }

void PublisherKit::SetRemoteFolder(const std::string& folder) {
    records_.SetFolder(folder);
    // The catalogue is loaded right away, while the records are only marked stale.
    store_.LoadCatalogue((std::filesystem::path(folder) / "store.json").string());
}

void PublisherKit::SetSaveFolder(const std::string& folder) {
    // An empty folder has to stay an empty path: joined with the file name it would become a
    // relative path in the working directory.
    analytics_.SetOutputFile(folder.empty() ? std::string() : (std::filesystem::path(folder) / "analytics.jsonl").string());
}

}  // namespace engine::kit
