#pragma once

#include "platform/kit/MainThreadPoster.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::kit {

enum class AuthorizationStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

std::string_view AuthorizationStatusName(AuthorizationStatus status);

// The kit's privacy module: consent state, advertising id, the privacy-rules question and the
// settings screen. Headless: every answer is set by tests; the settings screen is only counted.
class Privacy {
public:
    bool HasAdsConsent() const { return adsConsent_; }
    AuthorizationStatus GetAuthorizationStatus() const { return authorization_; }
    const std::string& AdvertisingId() const { return advertisingId_; }
    bool DoNotSell() const { return doNotSell_; }
    // Answered on the main thread at the next dispatcher drain.
    void RequestGdprApplicability(std::function<void(bool applies)> callback);
    void ShowGdprSettings() { ++settingsShown_; }

    int SettingsShownCount() const { return settingsShown_; }
    int ApplicabilityRequests() const { return applicabilityRequests_; }
    void SetAdsConsent(bool consent) { adsConsent_ = consent; }
    void SetAuthorizationStatus(AuthorizationStatus status) { authorization_ = status; }
    void SetAdvertisingId(std::string id) { advertisingId_ = std::move(id); }
    void SetDoNotSell(bool doNotSell) { doNotSell_ = doNotSell; }
    void SetGdprApplies(bool applies) { gdprApplies_ = applies; }

private:
    bool adsConsent_ = true;
    AuthorizationStatus authorization_ = AuthorizationStatus::NotDetermined;
    std::string advertisingId_ = "00000000-0000-0000-0000-000000000000";
    bool doNotSell_ = false;
    bool gdprApplies_ = false;
    int settingsShown_ = 0;
    int applicabilityRequests_ = 0;
    MainThreadPoster poster_;
};

}  // namespace engine::kit
