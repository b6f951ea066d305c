// The marketing day-0 and day-1 events of the analytics layer.
#include <string>
#include <vector>

#include "core/features/FeatureManager.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/WorldLocal.h"
#include "services/AnalyticsController.h"
#include "services/records/MarketingAnalyticsRemoteConfig.h"
#include "services/records/MarketingEventTokens.h"

// Turns day-0 and day-1 play time and session counts into analytics events. Each count method
// sends its named event and the matching token event through Report, then compares the count with
// its configured threshold and, once that is reached, calls its tagged-user method, which goes
// through Report again without properties. Token names are loaded from a data file, while
// thresholds are asked of the feature manager at each check. Nothing here remembers what was
// already sent, so each call with a count at or above the threshold sends the tagged event again.
MarketingEventTokens MarketingEventTokens::Load() {
    return Trevant::Common::Utils::LoadDataFile<MarketingEventTokens>("MarketingEventTokens", DataFile);
}

namespace {

using engine::kit::AnalyticsProvider;
using Properties = AnalyticsController::Properties;

// Read once per world from the designer file.
const MarketingEventTokens& Tokens() {
    static engine::WorldLocal<std::optional<MarketingEventTokens>> tokens;
    if (!tokens.get()) tokens.get() = MarketingEventTokens::Load();
    return *tokens.get();
}

MarketingAnalyticsRemoteConfig Thresholds() { return FeatureManager::Configuration().MarketingAnalytics.Config(); }

// The token event to the attribution service alone, with the running platform's token.
void SendToken(const MarketingEventToken& token, std::optional<Properties> properties) {
    const std::string& name = KelmorTarvo::IsIos() ? token.Ios : token.Android;
    // An empty token for the running platform skips only the token event; Report has already sent
    // the named event by then.
    if (name.empty()) return;
    KelmorTarvo::TrackCustomEvent(name, std::move(properties), std::nullopt,
                                  std::vector<AnalyticsProvider>{AnalyticsProvider::Attribution});
}

void Report(const char* eventName, std::optional<Properties> properties, const MarketingEventToken& token,
            bool toAttribution = false) {
    // This is a copy of the shared provider list, so adding attribution below affects this one
    // event and not later ones.
    std::vector<AnalyticsProvider> providers = AnalyticsController::Providers();
    if (toAttribution) providers.push_back(AnalyticsProvider::Attribution);
    // The properties are passed by copy here because SendToken still needs them; only that last
    // use may move them.
    KelmorTarvo::TrackCustomEvent(eventName, properties, std::string("custom"), std::move(providers));
    SendToken(token, std::move(properties));
}

Properties One(const char* key, int value) {
    Properties properties = Properties::object();
    properties[key] = value;
    return properties;
}

}  // namespace

void AnalyticsController::TrackD0PlayTime(int playtime) {
    // The final true adds attribution to the receivers of the named event itself; the other
    // reports reach attribution through their token event alone.
    Report("d0_playtime", One("playtime", playtime), Tokens().D0Playtime, true);
    // The threshold is inclusive: with a threshold of 30, a playtime of 29 sends only the plain
    // report, while 30 sends the tagged one after it.
    if (playtime >= Thresholds().D0TaggedPlaytimeThreshold) TrackD0PlaytimeTaggedUser();
    engine::Log::Info("tracking D0 Playtime: " + std::to_string(playtime));
}

void AnalyticsController::TrackD0PlaytimeTaggedUser() {
    Report("d0_playtime_tagged_user", std::nullopt, Tokens().D0PlaytimeTaggedUser);
    engine::Log::Info("D0 Playtime tagged user was tracked");
}

void AnalyticsController::TrackD1PlayTime(int playtime) {
    Report("d1_playtime", One("playtime", playtime), Tokens().D1Playtime);
    if (playtime >= Thresholds().D1TaggedPlaytimeThreshold) TrackD1PlaytimeTaggedUser();
    engine::Log::Info("tracking D1 Playtime: " + std::to_string(playtime));
}

void AnalyticsController::TrackD1PlaytimeTaggedUser() {
    Report("d1_playtime_tagged_user", std::nullopt, Tokens().D1PlaytimeTaggedUser);
    engine::Log::Info("D1 Playtime tagged user was tracked");
}

void AnalyticsController::TrackD0SessionCount(int sessionCount) {
    Report("d0_nb_sessions", One("sessionCount", sessionCount), Tokens().D0SessionCount);
    if (sessionCount >= Thresholds().D0TaggedSessionThreshold) TrackD0SessionCountTaggedUser();
    engine::Log::Info("tracking D0 session count: " + std::to_string(sessionCount));
}

void AnalyticsController::TrackD0SessionCountTaggedUser() {
    Report("d0_nb_sessions_tagged_user", std::nullopt, Tokens().D0SessionCountTaggedUser);
    engine::Log::Info("D0 Session count tagged user was tracked");
}

void AnalyticsController::TrackD1SessionCount(int sessionCount) {
    Report("d1_nb_sessions", One("sessionCount", sessionCount), Tokens().D1SessionCount);
    if (sessionCount >= Thresholds().D1TaggedSessionThreshold) TrackD1SessionCountTaggedUser();
    engine::Log::Info("tracking D1 session count: " + std::to_string(sessionCount));
}

void AnalyticsController::TrackD1SessionCountTaggedUser() {
    Report("d1_nb_sessions_tagged_user", std::nullopt, Tokens().D1SessionCountTaggedUser);
    engine::Log::Info("D1 Session count tagged user was tracked");
}
