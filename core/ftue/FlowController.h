#pragma once

#include <cstdint>
#include <memory>

#include "core/SingletonMB.h"
#include "core/ftue/Feature.h"
#include "core/ftue/FlowConfiguration.h"
#include "core/ftue/FlowLevel.h"
#include "platform/runtime/WorldLocal.h"

namespace Trevant::Features::FTUE {

// The first-time-flow gate: whether a step's turn has come for the player. The flow level is the
// number of completed games (stored under "GAME_COUNT") when the remote Flow record says
// played-based, else the feature level minus 1 (the race number once start-up has set it). The
// remote record's non-empty Json replaces the designer's flow list at creation. Main thread only.
class FlowController : public SingletonMB<FlowController> {
public:
    static constexpr const char* GAME_COUNT_KEY = "GAME_COUNT";

    // Every requested bit is unlocked at the current flow level (None once any entry applies).
    bool IsFeatureFlowEnabled(Feature features) const;
    static int GetCurrentLevel();
    // The last entry whose Level is at or below `level`; null (and an error logged) when none is.
    const FlowLevel* GetFlowLevel(int level) const;
    // The list position (not the Level) of the first entry holding AppRating; 0 when none does.
    int GetAppRaterFirstTimeAppearance() const;

    // The scene's flow asset. The remote override applies to it whether it is set before or
    // after the creation hook. Without one the list is empty.
    void SetFlowConfiguration(std::shared_ptr<FlowConfiguration> configuration);
    const FlowConfiguration& Configuration() const;

    static bool IsPlayedBased() { return isPlayedBased; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameCompleted();
    void ApplyRemoteOverride();

    std::shared_ptr<FlowConfiguration> flowConfiguration;
    bool created = false;
    static inline engine::WorldLocal<bool> isPlayedBased{false};
};

}  // namespace Trevant::Features::FTUE
