#pragma once

#include <functional>
#include <string>

#include "core/SingletonMB.h"
#include "platform/runtime/Routine.h"

// Asks an IP-geolocation service for the player's country code. The service's address is a
// setting with no built-in default: without one no request is made and the default code stands.
class CountryCodeProvider : public SingletonMB<CountryCodeProvider> {
public:
    using Callback = std::function<void(const std::string& code)>;

    static constexpr const char* DEFAULT_CODE = "US";
    static constexpr const char* kDefaultIpApiUrl = "";

    // A GET answering a JSON object with a text field "countryCode".
    const std::string& IP_API_URL() const { return ipApiUrl; }
    void SetIpApiUrl(std::string url) { ipApiUrl = std::move(url); }

    // Calls back with the service's code, or DEFAULT_CODE on any failure; with no provider or no
    // address, at once with DEFAULT_CODE.
    static void Get(Callback callback);

private:
    engine::Routine Request(Callback callback);
    // The code in a service answer (none: the request failed).
    static std::string CodeOf(const std::string* text);

    std::string ipApiUrl = kDefaultIpApiUrl;
};
