/*
 * Names the authorization statuses and answers the privacy-rules question through the poster,
 * which drops the answer if this object is gone by then.
 */
#include "platform/kit/Privacy.h"

#include "platform/runtime/Log.h"

#include <exception>

namespace engine::kit {

std::string_view AuthorizationStatusName(AuthorizationStatus status) {
    switch (status) {
        case AuthorizationStatus::NotDetermined: return "NotDetermined";
        case AuthorizationStatus::Restricted: return "Restricted";
        case AuthorizationStatus::Denied: return "Denied";
        case AuthorizationStatus::Authorized: return "Authorized";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "NotDetermined";
}

void Privacy::RequestGdprApplicability(std::function<void(bool)> callback) {
    ++applicabilityRequests_;
    if (!callback) return;
    poster_.Post([this, callback = std::move(callback)] {
        try {
            // Read when the callback runs, so a SetGdprApplies made after the request still
            // counts.
            callback(gdprApplies_);
        } catch (const std::exception& e) {
            Log::Error(std::string("Privacy applicability callback failed: ") + e.what());
        }
    });
}

}  // namespace engine::kit
