/*
 * Fetches the player's country code with one web request and hands it to a callback. Get checks
 * for an instance and an address and starts Request as a routine on that instance; Request waits
 * for the answer and lets CodeOf turn the text into a code. A caller gets no error to handle, only
 * a code.
 */
#include "race/CountryCodeProvider.h"

#include <memory>

#include "platform/json/Json.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "platform/web/WebRequest.h"
#include "race/CountryData.h"

void CountryCodeProvider::Get(Callback callback) {
    CountryCodeProvider* provider = Instance();
    if (!provider || provider->ipApiUrl.empty()) {
        engine::Log::Info("CountryCodeProvider: no geolocation address set; the lookup is skipped.");
        if (callback) callback(DEFAULT_CODE);
        return;
    }
    provider->StartRoutine(provider->Request(std::move(callback)));
}

engine::Routine CountryCodeProvider::Request(Callback callback) {
    // The shared pointer lives in the routine's frame, which keeps the request alive across the
    // wait.
    const std::shared_ptr<engine::web::WebRequest> request = engine::web::WebRequest::Get(ipApiUrl);
    request->Send();
    co_await request->Wait();
    const engine::web::WebResult result = request->Result();
    std::string code;
    if (result == engine::web::WebResult::ConnectionError || result == engine::web::WebResult::ProtocolError) {
        engine::Log::Error(engine::system::Format("Request error [{0}, {1}]", ipApiUrl, request->Error()));
        code = CodeOf(nullptr);
    } else {
        const std::string text = request->Text();
        code = CodeOf(&text);
    }
    if (callback) callback(code);
}

std::string CountryCodeProvider::CodeOf(const std::string* text) {
    if (!text || text->empty()) return DEFAULT_CODE;
    WebCountryData data;
    const engine::json::ReadResult read = engine::json::Json::FromJson(*text, data);
    // Tested before the general failure, so an answer without a record gives the default code
    // without an error in the log.
    if (read.IsNoRecord()) return DEFAULT_CODE;
    if (!read) {
        engine::Log::Error(engine::system::Format("Error parsing country code [{0}]", read.message));
        return DEFAULT_CODE;
    }
    return data.countryCode;
}
