#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::kit {

// Stand-in for the ad network's native plug-in: a class the game's bridge looks up by name and
// whose static operations it calls. It keeps what it was told so tests can read it. In "absent"
// mode the lookup finds nothing, as on a device without the plug-in.
class AdNetworkPlugin {
public:
    static constexpr std::string_view ClassName = "engine.kit.AdNetworkPlugin";

    void initialize();
    bool isInitialized();
    void setHasUserConsent(bool consent);
    void setDoNotSell(bool doNotSell);
    // A key set again keeps its first position and takes the new value.
    void setExtraParameter(std::string key, std::string value);
    // The latest extras object is the one the network uses.
    void setExtraParameters(std::string json);
    void setVerboseLogging(bool on);
    void setTestMode(bool on);
    std::optional<std::string> logSdkDebugInfo();

    // Inspection.
    std::optional<bool> Consent() const { return consent_; }
    std::optional<bool> DoNotSell() const { return doNotSell_; }
    bool Verbose() const { return verbose_; }
    bool TestMode() const { return testMode_; }
    int InitializeCalls() const { return initializeCalls_; }
    const std::optional<std::string>& LastExtrasJson() const { return lastExtras_; }
    int ExtrasCalls() const { return extrasCalls_; }
    const std::vector<std::pair<std::string, std::string>>& ExtraParameters() const { return extraParameters_; }
    std::optional<std::string> ExtraParameter(std::string_view key) const;
    // The names of the calls in the order they came ("setHasUserConsent", ...).
    const std::vector<std::string>& CallLog() const { return calls_; }

    // Test controls.
    void SetDebugInfo(std::optional<std::string> text) { debugInfo_ = std::move(text); }
    void SetAbsent(bool absent) { absent_ = absent; }
    bool IsAbsent() const { return absent_; }

private:
    bool initialized_ = false;
    int initializeCalls_ = 0;
    std::optional<bool> consent_;
    std::optional<bool> doNotSell_;
    bool verbose_ = false;
    bool testMode_ = false;
    std::optional<std::string> lastExtras_;
    int extrasCalls_ = 0;
    std::vector<std::pair<std::string, std::string>> extraParameters_;
    std::optional<std::string> debugInfo_ = std::string("Ad network plug-in (headless stand-in)");
    std::vector<std::string> calls_;
    bool absent_ = false;
};

}  // namespace engine::kit
