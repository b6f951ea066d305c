#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::kit {
class AdNetworkPlugin;
}  // namespace engine::kit

namespace Kelmor::ORVIK {

namespace Internal {
class OrvikTokenGenerator;
}  // namespace Internal

// The ad network plug-in's operations as the game's bridge offers them.
class IOrvikSdk {
public:
    virtual ~IOrvikSdk() = default;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetDebugModeEnabled(bool enabled) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetExtraParameters(const std::string& json) = 0;
    virtual void SetTestAdsEnabled(bool enabled) = 0;
    virtual std::optional<std::string> LogSdkDebugInfo() = 0;
};

// What every platform's bridge does on initialisation: start the extras record once per run and
// apply the stored developer switches.
class OrvikSdkBase {
public:
    static constexpr std::string_view TAG = "[OrvikSdk]";
    virtual ~OrvikSdkBase();
    virtual void Initialize();

    Internal::OrvikTokenGenerator* TokenGenerator() const { return _generator.get(); }

protected:
    bool _isInitialized = false;
    std::unique_ptr<Internal::OrvikTokenGenerator> _generator;
};

// The bridge to the plug-in's class, reached by name; without the class every call does nothing.
class OrvikSdkAndroid final : public OrvikSdkBase, public IOrvikSdk {
public:
    // The shared start, then the plug-in's own start (once per run).
    void Initialize() override;
    bool IsInitialized() override;
    void SetHasUserConsent(bool hasUserConsent) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetDebugModeEnabled(bool enabled) override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetExtraParameters(const std::string& json) override;
    void SetTestAdsEnabled(bool enabled) override;
    std::optional<std::string> LogSdkDebugInfo() override;

private:
    // The plug-in class of the running world, looked up on first use; null when absent.
    engine::kit::AdNetworkPlugin* PluginClass();

    bool _lookedUp = false;
    engine::kit::AdNetworkPlugin* _class = nullptr;
};

// The static facade of the bridge. The instance lives as long as the world.
class OrvikSdk {
public:
    OrvikSdk() = delete;

    static constexpr std::string_view PluginVersion = "1.0.0";

    static IOrvikSdk& Instance();
    // The extras generator, once the bridge has been initialised.
    static Internal::OrvikTokenGenerator* TokenGenerator();

    static void Initialize() { Instance().Initialize(); }
    static bool IsSdkInitialized() { return Instance().IsInitialized(); }
    static void SetHasUserConsent(bool hasUserConsent) { Instance().SetHasUserConsent(hasUserConsent); }
    static void SetDoNotSell(bool doNotSell) { Instance().SetDoNotSell(doNotSell); }
    static void SetExtraParameter(const std::string& key, const std::string& value) {
        Instance().SetExtraParameter(key, value);
    }
    static void SetExtraParameters(const std::string& json) { Instance().SetExtraParameters(json); }
    static void SetTestAdsEnabled(bool enabled) { Instance().SetTestAdsEnabled(enabled); }
    static void SetDebugModeEnabled(bool enabled) { Instance().SetDebugModeEnabled(enabled); }
    static std::optional<std::string> LogSdkDebugInfo() { return Instance().LogSdkDebugInfo(); }

    // Hands the kit's ad-mediation set-up calls (extra parameter, consent, do-not-sell,
    // initialise) to this bridge.
    static void InstallAsKitAdNetwork();

private:
    static std::unique_ptr<IOrvikSdk> CreateInstance();
};

// The developer switches kept in the key-value store: 1 is on, anything else off.
class OrvikPreferences {
public:
    OrvikPreferences() = delete;

    static constexpr std::string_view TEST_ADS_KEY = "orvik_test_ads_enabled";
    static constexpr std::string_view DEBUG_MODE_KEY = "orvik_debug_mode_enabled";

    static bool IsTestAdsEnabled() { return GetBool(TEST_ADS_KEY, false); }
    static void SetIsTestAdsEnabled(bool value) { SetBool(TEST_ADS_KEY, value); }
    static bool IsDebugModeEnabled() { return GetBool(DEBUG_MODE_KEY, false); }
    static void SetIsDebugModeEnabled(bool value) { SetBool(DEBUG_MODE_KEY, value); }

    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);
};

}  // namespace Kelmor::ORVIK
