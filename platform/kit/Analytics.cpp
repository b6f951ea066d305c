/*
 * Turns each analytics call into one JSON object, appends it as a line to the output file and
 * keeps it in memory for the queries at the end. The tracking methods build their line and hand it
 * to Record, the one place that writes and stores. A game start leaves a time stamp that the
 * finish consumes, and the finish alone goes further: it calls the game-counted callback and then
 * raises the hub's notice.
 */
#include "platform/kit/Analytics.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

#include <cmath>
#include <filesystem>

namespace engine::kit {

std::string_view AnalyticsProviderName(AnalyticsProvider provider) {
    switch (provider) {
        case AnalyticsProvider::GameEvents: return "GameEvents";
        case AnalyticsProvider::Kit: return "Kit";
        case AnalyticsProvider::Secondary: return "Secondary";
        case AnalyticsProvider::Attribution: return "Attribution";
    }
    // Reached only by a value outside the four enumerators, such as one cast from an int.
    return "Kit";
}

namespace {

// Moves the dictionary out of the caller's optional, so use it only on a value that is not read
// again. An absent one becomes JSON null, which keeps its key in the line.
Properties OrNull(std::optional<Properties>& value) { return value ? std::move(*value) : Properties(nullptr); }

template <class T>
Properties OrNull(const std::optional<T>& value) {
    return value ? Properties(*value) : Properties(nullptr);
}

}  // namespace

void Analytics::SetOutputFile(std::string path) {
    output_.close();
    // close() sets failbit when no file is open, so the state is cleared after it.
    output_.clear();
    outputFailed_ = false;
    outputPath_ = std::move(path);
}

void Analytics::Record(std::string kind, std::string name, Properties line) {
    if (!outputPath_.empty() && !outputFailed_) {
        // Opened at the first event after SetOutputFile, so a path that gets no event creates no
        // file.
        if (!output_.is_open()) {
            std::error_code ec;
            const auto parent = std::filesystem::path(outputPath_).parent_path();
            // The error code is not looked at: if the folder is still missing, the open below
            // fails and is handled there.
            if (!parent.empty()) std::filesystem::create_directories(parent, ec);
            output_.open(outputPath_, std::ios::app | std::ios::binary);
        }
        if (output_) {
            output_ << json::Json::Dump(line) << '\n';  // broken UTF-8 in a text is replaced, never thrown
            output_.flush();
        }
        // Tested after the flush, so a failed open, write or flush ends here. The flag stops
        // further attempts, and with them repeated error logs, until SetOutputFile is called
        // again.
        if (!output_) {
            outputFailed_ = true;
            Log::Error("Analytics could not be written to \"" + outputPath_ + "\"; events are kept in memory only");
        }
    }
    // Runs whatever became of the file, and last, because it moves the line that Dump reads.
    events_.push_back(AnalyticsEvent{std::move(kind), std::move(name), std::move(line)});
}

void Analytics::TrackCustomEvent(std::string eventName, std::optional<Properties> eventProperties,
                                 std::optional<std::string> type, std::optional<std::vector<AnalyticsProvider>> providers,
                                 std::optional<Properties> eventContextProperties) {
    Properties names = Properties::array();
    // Only an absent list falls back to the defaults; a given empty one is recorded as an empty
    // array.
    for (AnalyticsProvider p : providers ? *providers : defaultProviders_) names.push_back(AnalyticsProviderName(p));
    Properties line = Properties::object();
    line["event"] = "custom_event";
    line["name"] = eventName;
    line["type"] = OrNull(type);
    line["providers"] = std::move(names);
    line["properties"] = OrNull(eventProperties);
    line["context"] = OrNull(eventContextProperties);
    Record("custom_event", std::move(eventName), std::move(line));
}

void Analytics::OnGameStarted(std::string levelNumber, std::optional<Properties> eventProperties,
                              std::optional<Properties> eventContextProperties) {
    // A second start without a finish between them restarts the clock.
    gameStart_ = Time::realtimeSinceStartupAsDouble();
    Properties line = Properties::object();
    line["event"] = "game_started";
    line["level"] = levelNumber;
    line["properties"] = OrNull(eventProperties);
    line["context"] = OrNull(eventContextProperties);
    Record("game_started", {}, std::move(line));
}

void Analytics::OnGameFinished(GameFinishedParameters p) {
    p.gameDuration = 0;
    if (gameStart_) {
        const double ms = (Time::realtimeSinceStartupAsDouble() - *gameStart_) * 1000.0;
        // A start at 12.5 s and a finish at 15.2504 s give 2750.4 ms, stored as 2750.
        p.gameDuration = ms > 0.0 ? static_cast<std::int64_t>(std::llround(ms)) : 0;
        // Without this, a second finish with no new start would measure from the old game.
        gameStart_.reset();
    }
    Properties line = Properties::object();
    line["event"] = "game_finished";
    line["status"] = p.status;
    line["score"] = p.score;
    line["level"] = p.level;
    line["egpsUsed"] = p.egpsUsed;
    line["nbInGameBoostersUsed"] = OrNull(p.nbInGameBoostersUsed);
    line["gameEndReason"] = p.gameEndReason;
    line["gameDuration"] = p.gameDuration;
    // Copied rather than passed to OrNull, which would move the dictionaries out of the record the
    // hub's listeners still have to get.
    line["properties"] = p.eventProperties ? *p.eventProperties : Properties(nullptr);
    line["context"] = p.eventContextProperties ? *p.eventContextProperties : Properties(nullptr);
    Record("game_finished", {}, std::move(line));
    if (onGameCounted_) onGameCounted_();
    hub_.RaiseGameFinished(std::move(p));
}

void Analytics::OnItemTransaction(ItemTransactionParameters p) {
    Properties line = Properties::object();
    line["event"] = "item_transaction";
    line["itemName"] = p.item.itemName;
    line["itemType"] = p.item.itemType;
    line["nbUnits"] = p.nbUnits;
    line["transactionType"] = p.transactionType == TransactionType::In ? "In" : "Out";
    line["balance"] = OrNull(p.balance);
    line["placement"] = OrNull(p.placement);
    line["subPlacement"] = OrNull(p.subPlacement);
    line["level"] = p.level;
    line["placementId"] = OrNull(p.placementId);
    line["iapLocalCurrency"] = OrNull(p.iapLocalCurrency);
    line["unitCost"] = OrNull(p.unitCost);
    line["context"] = OrNull(p.eventContextProperties);
    Record("item_transaction", {}, std::move(line));
}

void Analytics::TrackNoAdsClick() {
    Properties line = Properties::object();
    line["event"] = "no_ads_click";
    Record("no_ads_click", {}, std::move(line));
}

// The pointers lead into events_, so they hold only until the next recorded event, which may
// reallocate the vector, or ClearEvents.
std::vector<const AnalyticsEvent*> Analytics::EventsOfKind(std::string_view kind) const {
    std::vector<const AnalyticsEvent*> out;
    for (const auto& e : events_) {
        if (e.kind == kind) out.push_back(&e);
    }
    return out;
}

std::vector<const AnalyticsEvent*> Analytics::CustomEvents(std::string_view name) const {
    std::vector<const AnalyticsEvent*> out;
    for (const auto& e : events_) {
        if (e.kind == "custom_event" && e.name == name) out.push_back(&e);
    }
    return out;
}

}  // namespace engine::kit
