/*
 * Decides whether first-time-flow steps are unlocked by finding the flow entry for the player's
 * current level and testing its bits. Awake applies the remote override to the flow list; Start
 * then picks the level source and subscribes to completed games, and OnDestroy unsubscribes.
 * Completed games are counted in the key-value store whichever level source is in use.
 */
#include "core/ftue/FlowController.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Format.h"

namespace Trevant::Features::FTUE {

using engine::storage::KeyValueStore;

namespace {

// The remote Flow record; its defaults when the slot holds none.
const FlowRemoteConfiguration& FlowRecord() {
    // The fallback is static so that the returned reference stays valid after the call.
    static const FlowRemoteConfiguration defaults;
    const auto& record = FeatureManager::Configuration().Flow.ConfigPtr();
    return record ? *record : defaults;
}

}  // namespace

void FlowController::Awake() {
    SingletonMB<FlowController>::Awake();
    // From here on SetFlowConfiguration applies the override itself; a list set earlier gets it
    // from the call below.
    created = true;
    ApplyRemoteOverride();
}

void FlowController::SetFlowConfiguration(std::shared_ptr<FlowConfiguration> configuration) {
    flowConfiguration = std::move(configuration);
    if (created) ApplyRemoteOverride();
}

void FlowController::ApplyRemoteOverride() {
    if (!flowConfiguration) return;
    const std::string& json = FlowRecord().Json;
    if (json.empty()) return;
    // The scene's asset is shared: the override goes into a copy of it.
    auto overridden = std::make_shared<FlowConfiguration>(*flowConfiguration);
    // Reading into the copy keeps the current list in place until the whole text has been
    // accepted.
    const engine::json::ReadResult read = overridden->ImportFromJson(json);
    if (read.Ok()) {
        flowConfiguration = std::move(overridden);
    } else {
        engine::Log::Error("FlowController: the remote flow override could not be read (" + read.message +
                           "); the designer's flow is used");
    }
}

void FlowController::Start() {
    if (!flowConfiguration)
        engine::Log::Warning("FlowController: no flow configuration is set; every first-time-flow step stays locked");
    isPlayedBased = FlowRecord().IsPlayedBased;
    EventBus::OnGameCompleted->Add(this, &FlowController::OnGameCompleted);
    // A player who already raced switches to game counting without losing progress.
    const int raceNumber = FeatureManager::CurrentLevel() - 1;
    // Seeds the count once: feature level 6 gives race number 5, stored as 5. An existing count is
    // not overwritten, and a race number below 2 leaves the key absent, which reads as 0.
    if (isPlayedBased && !KeyValueStore::HasKey(GAME_COUNT_KEY) && raceNumber >= 2)
        KeyValueStore::SetInt(GAME_COUNT_KEY, raceNumber);
}

void FlowController::OnDestroy() { EventBus::OnGameCompleted->Remove(this, &FlowController::OnGameCompleted); }

void FlowController::OnGameCompleted() { KeyValueStore::SetInt(GAME_COUNT_KEY, KeyValueStore::GetInt(GAME_COUNT_KEY, 0) + 1); }

const FlowConfiguration& FlowController::Configuration() const {
    static const FlowConfiguration empty;
    return flowConfiguration ? *flowConfiguration : empty;
}

int FlowController::GetCurrentLevel() {
    if (isPlayedBased) return KeyValueStore::GetInt(GAME_COUNT_KEY, 0);
    return FeatureManager::CurrentLevel() - 1;
}

const FlowLevel* FlowController::GetFlowLevel(int level) const {
    const std::vector<FlowLevel>& levels = Configuration().FlowLevels;
    // Scanning from the end relies on ascending levels: with entries at 0 and 3, level 5 finds 3
    // and level 2 finds 0. The returned pointer refers into the current list and must not be used
    // after that list is replaced.
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
        if (it->Level <= level) return &*it;
    }
    engine::Log::Error(engine::system::Format("Flow level not found for level {0}", level));
    return nullptr;
}

bool FlowController::IsFeatureFlowEnabled(Feature features) const {
    const FlowLevel* entry = GetFlowLevel(GetCurrentLevel());
    // Without an entry even a request for None is refused. That happens, for example, at flow
    // level -1 (feature level 0) when the list starts at 0.
    return entry && HasAll(entry->Features, features);
}

int FlowController::GetAppRaterFirstTimeAppearance() const {
    const std::vector<FlowLevel>& levels = Configuration().FlowLevels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // If the third entry is the first with AppRating, the result is 2, whatever that entry's
        // Level.
        if (HasAll(levels[i].Features, Feature::AppRating)) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace Trevant::Features::FTUE
