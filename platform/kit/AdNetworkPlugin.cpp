/*
 * Keeps the latest settings in plain fields and counts some of the calls. The bridge-facing
 * operations, queries included, first append their name to one shared log, so it shows their order
 * relative to each other. ExtraParameter is for inspection and leaves no trace there.
 */
#include "platform/kit/AdNetworkPlugin.h"

namespace engine::kit {

void AdNetworkPlugin::initialize() {
    calls_.emplace_back("initialize");
    initialized_ = true;
    ++initializeCalls_;
}

bool AdNetworkPlugin::isInitialized() {
    calls_.emplace_back("isInitialized");
    return initialized_;
}

void AdNetworkPlugin::setHasUserConsent(bool consent) {
    calls_.emplace_back("setHasUserConsent");
    consent_ = consent;
}

void AdNetworkPlugin::setDoNotSell(bool doNotSell) {
    calls_.emplace_back("setDoNotSell");
    doNotSell_ = doNotSell;
}

void AdNetworkPlugin::setExtraParameter(std::string key, std::string value) {
    calls_.emplace_back("setExtraParameter");
    for (auto& [k, v] : extraParameters_) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    extraParameters_.emplace_back(std::move(key), std::move(value));
}

// The text is stored unparsed and kept apart from the pairs given to setExtraParameter; a new call
// replaces it, while the counter keeps growing.
void AdNetworkPlugin::setExtraParameters(std::string json) {
    calls_.emplace_back("setExtraParameters");
    lastExtras_ = std::move(json);
    ++extrasCalls_;
}

void AdNetworkPlugin::setVerboseLogging(bool on) {
    calls_.emplace_back("setVerboseLogging");
    verbose_ = on;
}

void AdNetworkPlugin::setTestMode(bool on) {
    calls_.emplace_back("setTestMode");
    testMode_ = on;
}

std::optional<std::string> AdNetworkPlugin::logSdkDebugInfo() {
    calls_.emplace_back("logSdkDebugInfo");
    return debugInfo_;
}

std::optional<std::string> AdNetworkPlugin::ExtraParameter(std::string_view key) const {
    for (const auto& [k, v] : extraParameters_) {
        if (k == key) return v;
    }
    // An empty optional tells a key that was not set from one set to empty text.
    return std::nullopt;
}

}  // namespace engine::kit
