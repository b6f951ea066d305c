#pragma once

#include "platform/kit/AnalyticsHub.h"
#include "platform/kit/GameFinishedParameters.h"
#include "platform/kit/ItemTransactionParameters.h"

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::kit {

enum class AnalyticsProvider { GameEvents = 0, Kit = 1, Secondary = 2, Attribution = 3 };

std::string_view AnalyticsProviderName(AnalyticsProvider provider);

// One analytics call as recorded: its kind ("custom_event", "game_started", "game_finished",
// "item_transaction", "no_ads_click"), the event name for custom events, and the whole line as
// written, keys in the order given.
struct AnalyticsEvent {
    std::string kind;
    std::string name;
    Properties line;
};

// The kit's analytics. Every call is kept in memory and written as one JSON line to the output
// file (analytics.jsonl in the save folder), flushed at once so a crash loses nothing written.
// The dictionaries belong to the kit after the call.
class Analytics {
public:
    explicit Analytics(AnalyticsHub& hub) : hub_(hub) {}

    void TrackCustomEvent(std::string eventName, std::optional<Properties> eventProperties = std::nullopt,
                          std::optional<std::string> type = std::nullopt,
                          std::optional<std::vector<AnalyticsProvider>> providers = std::nullopt,
                          std::optional<Properties> eventContextProperties = std::nullopt);
    // Starts the kit's own clock of the game.
    void OnGameStarted(std::string levelNumber, std::optional<Properties> eventProperties = std::nullopt,
                       std::optional<Properties> eventContextProperties = std::nullopt);
    // Fills the game's duration (real time since the game start, 0 without one) and raises the
    // hub's game-finished notice with the record.
    void OnGameFinished(GameFinishedParameters parameters);
    void OnItemTransaction(ItemTransactionParameters parameters);
    void TrackNoAdsClick();

    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    std::vector<const AnalyticsEvent*> EventsOfKind(std::string_view kind) const;
    std::vector<const AnalyticsEvent*> CustomEvents(std::string_view name) const;
    void ClearEvents() { events_.clear(); }

    const std::vector<AnalyticsProvider>& DefaultProviders() const { return defaultProviders_; }
    void SetDefaultProviders(std::vector<AnalyticsProvider> providers) { defaultProviders_ = std::move(providers); }
    // Empty: memory only. The file is appended to.
    void SetOutputFile(std::string path);
    const std::string& OutputFile() const { return outputPath_; }
    // Called after each finished game (the kit counts them).
    void SetOnGameCounted(std::function<void()> fn) { onGameCounted_ = std::move(fn); }

private:
    void Record(std::string kind, std::string name, Properties line);

    AnalyticsHub& hub_;
    std::vector<AnalyticsEvent> events_;
    std::vector<AnalyticsProvider> defaultProviders_{AnalyticsProvider::GameEvents, AnalyticsProvider::Kit};
    std::string outputPath_;
    std::ofstream output_;
    bool outputFailed_ = false;
    std::optional<double> gameStart_;
    std::function<void()> onGameCounted_;
};

}  // namespace engine::kit
