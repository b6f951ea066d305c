/*
 * Adds up play time in the key-value store and sends two one-off reports, gated by the days
 * elapsed since a stored first launch. Start stamps that date and waits for the kit's init event,
 * which then lets Update begin ticking. Each tick rewrites the stored totals and rechecks the day
 * conditions until both sent flags are set.
 */
#include "services/MarketingEventsHandler.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/time/RealDateTime.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Time.h"
#include "platform/storage/KeyValueStore.h"
#include "services/AnalyticsController.h"

using engine::system::DateTime;
using Store = engine::storage::KeyValueStore;

DateTime MarketingEventsHandler::FirstLaunchDateTime() {
    const std::string text = Store::GetString(firstLaunchDateKey);
    std::int64_t binary = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), binary);
    DateTime date;
    // The whole text has to be a number: from_chars stops at the first foreign character, so
    // "123x" would pass as 123 without the comparison of rest with the end.
    if (text.empty() || error != std::errc() || rest != text.data() + text.size() || !DateTime::TryFromBinary(binary, date))
        return DateTime::MinValue();
    return date;
}

int MarketingEventsHandler::LastPlayTimeInSeconds() { return Store::GetInt(LastPlayTimeInSecondsKey); }
int MarketingEventsHandler::LastPlaytime() { return Store::GetInt(LastPlayTimeKey); }
bool MarketingEventsHandler::D0EventSent() { return Store::GetInt(D0EventSentKey) != 0; }
bool MarketingEventsHandler::D1EventSent() { return Store::GetInt(D1EventSentKey) != 0; }

void MarketingEventsHandler::Start() {
    if (!FeatureManager::Configuration().MarketingAnalytics) return;
    now_ = RealDateTime::LocalNow();
    // Stamped only when the key is absent, so later launches keep measuring from the same date.
    if (!Store::HasKey(firstLaunchDateKey)) {
        Store::SetString(firstLaunchDateKey, std::to_string(now_.ToBinary()));
        Store::Save();
    }
    // The init event may arrive after this object is gone; the reference then gives null and the
    // callback does nothing.
    const engine::Ref<MarketingEventsHandler> self(this);
    _initToken = KelmorTarvo::SubscribeOnInitFinishedEvent([self](const KelmorTarvo::InitResult&) {
        if (MarketingEventsHandler* handler = self.get()) handler->OnKitInitialised();
    });
}

void MarketingEventsHandler::OnDestroy() {
    // A token of -1 means no subscription is held, which is also the state once the kit has
    // reported.
    if (_initToken >= 0 && engine::World::Current()) KelmorTarvo::UnSubscribeOnInitFinishedEvent(_initToken);
    _initToken = -1;
}

void MarketingEventsHandler::OnKitInitialised() {
    _initToken = -1;
    // Every launch but the very first, whose date was stamped just now.
    if (now_ != FirstLaunchDateTime()) {
        CheckConditions();
        // Starts the first interval now. On the very first launch this is skipped and lastUpdate
        // stays 0, so the first tick is due as soon as the engine time exceeds 5 s.
        lastUpdate = engine::Time::time();
    }
    isInitialized = true;
}

void MarketingEventsHandler::Update() {
    if (!isInitialized) return;
    const float time = engine::Time::time();
    if (time <= lastUpdate + TickSeconds) return;
    // A tick counts 5 s however long the frame gap was.
    playtime = static_cast<float>(LastPlayTimeInSeconds()) + TickSeconds;
    // The total is read back from the store at each tick, so it carries on across launches: 115 s
    // becomes 120 s, which is kept as 2 minutes, and 125 s is still 2.
    Store::SetInt(LastPlayTimeInSecondsKey, static_cast<int>(std::floor(playtime)));
    playtimeInMinutes = static_cast<int>(std::floor(playtime / 60.0f));
    Store::SetInt(LastPlayTimeKey, playtimeInMinutes);
    engine::Log::Info("Playtime: " + std::to_string(LastPlaytime()) + " minutes");
    lastUpdate = time;
    // Once both reports are out the checks stop, but the counting goes on.
    if (!D0EventSent() || !D1EventSent()) CheckConditions();
}

void MarketingEventsHandler::CheckConditions() {
    // Truncated toward zero: a clock set back before the first launch sends nothing.
    const int days = (RealDateTime::LocalNow() - FirstLaunchDateTime()).Days();
    // Days are full 24-hour spans, not calendar dates. After a first launch on Monday at 18:00,
    // Tuesday 17:00 gives 0, Tuesday 18:00 gives 1 and sends the first report, and Wednesday 18:00
    // gives 2 and sends the second. A player who returns only on Thursday gets both in one check.
    if (days > 0) IsPassedDayZero();
    if (days > 1) IsPassedDayOne();
}

void MarketingEventsHandler::IsPassedDayZero() {
    if (D0EventSent()) return;
    const int sessions = KelmorTarvo::Kit().Counters().Session().count;
    AnalyticsController::TrackD0PlayTime(LastPlaytime());
    AnalyticsController::TrackD0SessionCount(sessions);
    Store::SetInt(D0EventSentKey, 1);
}

void MarketingEventsHandler::IsPassedDayOne() {
    if (D1EventSent()) return;
    const int sessions = KelmorTarvo::Kit().Counters().Session().count;
    // The play time is the running total since the first launch, not that of the second day alone.
    AnalyticsController::TrackD1PlayTime(LastPlaytime());
    AnalyticsController::TrackD1SessionCount(sessions);
    Store::SetInt(D1EventSentKey, 1);
}
