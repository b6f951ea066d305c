#pragma once

#include "platform/console/PageConsole.h"
#include "platform/device/Haptics.h"
#include "platform/kit/AdNetworkPlugin.h"
#include "platform/kit/Ads.h"
#include "platform/kit/Analytics.h"
#include "platform/kit/AnalyticsCounters.h"
#include "platform/kit/AnalyticsHub.h"
#include "platform/kit/KitLog.h"
#include "platform/kit/KitSettings.h"
#include "platform/kit/OfflineGate.h"
#include "platform/kit/Privacy.h"
#include "platform/kit/RemoteRecords.h"
#include "platform/kit/Store.h"
#include "platform/runtime/World.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::kit {

// Handed to the initialisation-finished callbacks.
struct InitResult {
    bool success = true;
};

// The calls the kit's ad-mediation set-up makes at initialisation, in this order:
// setExtraParameter("ads_enforcement", "false"), setHasUserConsent(consent),
// setDoNotSell(do-not-sell, forced false when consent is given), initialize(). By default they
// go to the ad-network plug-in; the game's bridge may take them instead.
struct AdNetworkSetup {
    std::function<void(const std::string& key, const std::string& value)> setExtraParameter;
    std::function<void(bool)> setHasUserConsent;
    std::function<void(bool)> setDoNotSell;
    std::function<void()> initialize;
};

// The publisher kit stand-in, a world service: World::Current()->Service<PublisherKit>().
// It finishes initialising a set number of frames after its creation (in the main-thread-work
// phase), then tells its subscribers; its parts (records, analytics, hub, ads, store, privacy,
// offline gate, log, console, ad-network plug-in) are reached through the accessors. Counters and
// the ads switch live in the key-value store; remote records come from <app data>/remote until
// another folder or file is set; analytics stay in memory until a save folder is set.
class PublisherKit {
public:
    static constexpr std::string_view AdsOffKey = "kit_ads_off";

    explicit PublisherKit(World& world);
    ~PublisherKit();
    PublisherKit(const PublisherKit&) = delete;
    PublisherKit& operator=(const PublisherKit&) = delete;

    // ---- initialisation ----
    bool IsInitialised() const { return initialised_; }
    // Runs the callback once when the kit is ready: at once when it already is (the id is then
    // spent). Returns an id for unsubscribing.
    int SubscribeOnInitFinished(std::function<void(const InitResult&)> callback);
    void UnsubscribeOnInitFinished(int id);
    void OnGameInteractable() { ++interactableNotices_; }
    int GameInteractableNotices() const { return interactableNotices_; }

    // ---- parts ----
    KitSettings& Settings() { return settings_; }
    RemoteRecords& Records() { return records_; }
    Analytics& GetAnalytics() { return analytics_; }
    AnalyticsHub& Hub() { return hub_; }
    AnalyticsCounters& Counters() { return counters_; }
    Ads& GetAds() { return ads_; }
    Store& GetStore() { return store_; }
    Privacy& GetPrivacy() { return privacy_; }
    OfflineGate& Gate() { return gate_; }
    KitLog& Logger() { return log_; }
    console::PageConsole& Console() { return console_; }

    template <class T>
    T GetItemOrDefault() const {
        return records_.GetItemOrDefault<T>();
    }

    // ---- settings and flags ----
    bool IsChinaApp() const { return settings_.chinaApp; }
    bool IsAndroid() const;
    bool IsIos() const;
    // Lower-case country code ("us").
    const std::string& GetLocale() const { return settings_.locale; }
    const std::string& Version() const { return settings_.kitVersion; }
    // The no-ads product of the current platform.
    const std::string& NoAdsProductId() const;
    void LogException(std::string_view message) { log_.Exception(message); }
    // The kit's vibration tool: one vibration of the type on the device.
    void Haptic(device::HapticType type, bool fallbackToPlain = false);
    // Runs the action on the main thread (the runtime's dispatcher).
    static void Execute(std::function<void()> action);

    // ---- ad network ----
    // The plug-in class by name; null when it is absent (logged once, as information) or the
    // name is not its class's (an error).
    AdNetworkPlugin* FindAdNetworkPlugin(std::string_view className);
    AdNetworkPlugin& Plugin() { return plugin_; }
    void SetAdNetworkSetup(AdNetworkSetup setup) { adNetworkSetup_ = std::move(setup); }

    // ---- test controls ----
    void SetInitFrames(int frames) { settings_.initFrames = frames; }
    // Finishes initialising now (nothing when already done).
    void FinishInitialisation();
    // Where analytics.jsonl goes; empty keeps analytics in memory only.
    void SetSaveFolder(const std::string& folder);
    // The folder of the remote records and of the store catalogue (store.json); the records are
    // read again on next use.
    void SetRemoteFolder(const std::string& folder);

private:
    void OnFrame();
    void RunAdNetworkSetup();

    World& world_;
    KitSettings settings_;
    KitLog log_;
    RemoteRecords records_;
    AnalyticsHub hub_;
    AnalyticsCounters counters_;
    Analytics analytics_;
    Ads ads_;
    Store store_;
    Privacy privacy_;
    OfflineGate gate_;
    console::PageConsole console_;
    AdNetworkPlugin plugin_;
    AdNetworkSetup adNetworkSetup_;
    PhaseHandle phase_;
    int createdAtFrame_ = 0;
    bool initialised_ = false;
    bool pluginAbsenceLogged_ = false;
    int interactableNotices_ = 0;
    struct InitEntry {
        int id;
        std::function<void(const InitResult&)> callback;
    };
    std::vector<InitEntry> initSubscribers_;
    int nextInitId_ = 1;
};

}  // namespace engine::kit
