/*
 * Forwards ad-network calls to the kit's plug-in through one instance per world, made at first
 * use. Calls to the plug-in pass through a helper that logs standard exceptions and falls back to
 * a default result, so a missing plug-in makes setters do nothing and the initialised query answer
 * false. The kit gets its callbacks from InstallAsKitAdNetwork. Initialisation starts the token
 * generator, applies the stored debug switches and then initialises the plug-in itself.
 */
#include "services/orvik/OrvikSdk.h"

#include <exception>
#include <type_traits>

#include "core/kit/KelmorTarvo.h"
#include "platform/kit/AdNetworkPlugin.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WorldLocal.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Format.h"
#include "services/orvik/OrvikTokenGenerator.h"

namespace Kelmor::ORVIK {

namespace {

void LogFailure(const std::exception& error) {
    engine::Log::Error(engine::system::Format("{0}: {1}", std::string(OrvikSdkBase::TAG), std::string(error.what())));
}

engine::WorldLocal<std::unique_ptr<IOrvikSdk>> instance;

}  // namespace

OrvikSdkBase::~OrvikSdkBase() = default;

void OrvikSdkBase::Initialize() {
    // Once per run, even when the first attempt failed.
    if (_isInitialized) return;
    _isInitialized = true;
    try {
        // A throw from the generator skips the two switches below for this run, but the Android
        // class still goes on to initialise the plug-in.
        _generator = std::make_unique<Internal::OrvikTokenGenerator>();
        _generator->Start();
        OrvikSdk::SetTestAdsEnabled(OrvikPreferences::IsTestAdsEnabled());
        OrvikSdk::SetDebugModeEnabled(OrvikPreferences::IsDebugModeEnabled());
    } catch (const std::exception& error) {
        LogFailure(error);
    }
}

engine::kit::AdNetworkPlugin* OrvikSdkAndroid::PluginClass() {
    // The flag, not the pointer, marks the lookup as done, so a null result is remembered too and
    // a missing plug-in is not searched for at every call.
    if (!_lookedUp) {
        _lookedUp = true;
        try {
            _class = KelmorTarvo::Kit().FindAdNetworkPlugin(engine::kit::AdNetworkPlugin::ClassName);
        } catch (const std::exception& error) {
            LogFailure(error);
            _class = nullptr;
        }
    }
    return _class;
}

namespace {

// Runs a plug-in call; without the class, or when it throws (logged), the empty result.
template <class F>
std::invoke_result_t<F, engine::kit::AdNetworkPlugin&> Call(engine::kit::AdNetworkPlugin* plugin, F&& call) {
    using R = std::invoke_result_t<F, engine::kit::AdNetworkPlugin&>;
    // R() also works when the call returns void, which lets setters and queries share this helper;
    // for a bool it is false.
    if (!plugin) return R();
    try {
        return call(*plugin);
    } catch (const std::exception& error) {
        LogFailure(error);
        return R();
    }
}

}  // namespace

void OrvikSdkAndroid::Initialize() {
    // Needed besides the same check in the base: the base returns without telling whether it did
    // anything, so the plug-in would otherwise be initialised again on each call.
    if (_isInitialized) return;
    OrvikSdkBase::Initialize();
    // Comes after the base so that test mode and verbose logging are applied before the plug-in's
    // own initialize.
    Call(PluginClass(), [](engine::kit::AdNetworkPlugin& p) { p.initialize(); });
}

bool OrvikSdkAndroid::IsInitialized() {
    return Call(PluginClass(), [](engine::kit::AdNetworkPlugin& p) { return p.isInitialized(); });
}

void OrvikSdkAndroid::SetHasUserConsent(bool hasUserConsent) {
    Call(PluginClass(), [&](engine::kit::AdNetworkPlugin& p) { p.setHasUserConsent(hasUserConsent); });
}

void OrvikSdkAndroid::SetDoNotSell(bool doNotSell) {
    Call(PluginClass(), [&](engine::kit::AdNetworkPlugin& p) { p.setDoNotSell(doNotSell); });
}

void OrvikSdkAndroid::SetDebugModeEnabled(bool enabled) {
    Call(PluginClass(), [&](engine::kit::AdNetworkPlugin& p) { p.setVerboseLogging(enabled); });
    // Sent only when switching on; switching off changes the logging and leaves this parameter as
    // last set.
    if (enabled) SetExtraParameter("diagnostic_sampling_percentage", "100");
}

void OrvikSdkAndroid::SetExtraParameter(const std::string& key, const std::string& value) {
    Call(PluginClass(), [&](engine::kit::AdNetworkPlugin& p) { p.setExtraParameter(key, value); });
}

void OrvikSdkAndroid::SetExtraParameters(const std::string& json) {
    // The text is passed on unparsed, so its form is the caller's responsibility.
    Call(PluginClass(), [&](engine::kit::AdNetworkPlugin& p) { p.setExtraParameters(json); });
}

void OrvikSdkAndroid::SetTestAdsEnabled(bool enabled) {
    Call(PluginClass(), [&](engine::kit::AdNetworkPlugin& p) { p.setTestMode(enabled); });
}

std::optional<std::string> OrvikSdkAndroid::LogSdkDebugInfo() {
    return Call(PluginClass(), [](engine::kit::AdNetworkPlugin& p) { return p.logSdkDebugInfo(); });
}

std::unique_ptr<IOrvikSdk> OrvikSdk::CreateInstance() { return std::make_unique<OrvikSdkAndroid>(); }

IOrvikSdk& OrvikSdk::Instance() {
    // Later calls reuse the instance, which matters because it holds the initialised flag and the
    // result of the plug-in lookup.
    if (!instance.get()) instance.get() = CreateInstance();
    return *instance.get();
}

Internal::OrvikTokenGenerator* OrvikSdk::TokenGenerator() {
    // An instance not derived from OrvikSdkBase yields null, so callers must check. Asking also
    // creates the instance if there is none yet.
    auto* base = dynamic_cast<OrvikSdkBase*>(&Instance());
    return base ? base->TokenGenerator() : nullptr;
}

void OrvikSdk::InstallAsKitAdNetwork() {
    engine::kit::AdNetworkSetup setup;
    // The callbacks capture nothing, so the kit holds no pointer to an instance that could go
    // stale.
    setup.setExtraParameter = [](const std::string& key, const std::string& value) { SetExtraParameter(key, value); };
    setup.setHasUserConsent = [](bool consent) { SetHasUserConsent(consent); };
    setup.setDoNotSell = [](bool doNotSell) { SetDoNotSell(doNotSell); };
    setup.initialize = [] { Initialize(); };
    KelmorTarvo::Kit().SetAdNetworkSetup(std::move(setup));
}

bool OrvikPreferences::GetBool(std::string_view key, bool defaultValue) {
    // Exactly 1 counts as true: a stored 2 reads as false, and an absent key gives the default by
    // way of the same 1 or 0.
    return engine::storage::KeyValueStore::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void OrvikPreferences::SetBool(std::string_view key, bool value) {
    engine::storage::KeyValueStore::SetInt(key, value ? 1 : 0);
}

}  // namespace Kelmor::ORVIK
