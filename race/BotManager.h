#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Ref.h"
#include "race/BotController.h"
#include "race/BotsConfiguration.h"

// One-instance roster of the race's bots: deletes the last race's bots, spawns the coming race's
// from templates, gives them start slots, shows, hides, starts and pauses them.
class BotManager : public SingletonMB<BotManager> {
public:
    // Templates while the SmartBotsV4 feature is off, and while it is on.
    BotsConfiguration smartBotsConfiguration;
    BotsConfiguration smartBotsV4Configuration;

    // The bots of the current race in roster order.
    const std::vector<engine::Ref<BotController>>& Bots() const { return _bots; }
    const BotsConfiguration& SmartBotsConfiguration() const;

    // Unregisters every bot's follower from the level and destroys the bots.
    void DeleteBots();
    // `count` bots (or the override) from the template of the gameplay group.
    void SpawnBots(int count);
    // Start slots around the player: the bots of the highest indexes ahead of the player, one step
    // apart, the others behind. `playerPosition` is the player's 1-based slot.
    void InitializeBots(int playerPosition, float playerOffset);
    void StartBots();
    // Shows or hides every bot, then gives or takes its control.
    void ActivateBots(bool isActive, bool enableControl);
    void PauseBots(bool state);
    // Every bot's racer frozen and its follower stopped, control taken (and the reverse).
    void FreezeBots();
    void UnfreezeBots();
    // A count of 1 or more replaces the conductor's count.
    void OverrideBotsCount(int count) { _botsCountOverride = count; }

    // Shares of the behaviour kinds (Passive, Neutral, Competitive, Aggressive) for a 1-based cup
    // and 0-based race; none for a negative cup or race.
    static std::optional<std::array<float, 4>> GetProfileDistributionForRace(int cup, int race);
    // The behaviour profile of kind `i` of the current configuration, or null.
    BotsConfiguration::ProfilePtr GetBotProfile(int i) const;
    // Racer profiles of the coming race: random ones, or the previous round's qualifiers reversed.
    static std::vector<std::shared_ptr<PlayerProfile>> GetBotProfiles(int count);

protected:
    std::vector<engine::Ref<BotController>> _bots;
    int _botsCountOverride = -1;
};
