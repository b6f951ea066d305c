#pragma once

#include <memory>
#include <string>
#include <vector>

#include "events/EventPlayerData.h"
#include "events/records/WeeklyEventRemoteConfig.h"

// The weekend event's state: its participants (the player first), the progressive track's
// thresholds and whether the player is enrolled in this weekend's event.
class WeeklyEventModel {
public:
    using PlayerData = Trevant::Features::CollectToWinEvent::EventPlayerData;

    explicit WeeklyEventModel(WeeklyEventRemoteConfig config) : _config(std::move(config)) {}

    const WeeklyEventRemoteConfig& Config() const { return _config; }
    bool UserEnrolled() const { return _userEnrolled; }
    void SetUserEnrolled(bool enrolled) { _userEnrolled = enrolled; }

    // The player's record first, then the opponents.
    const std::vector<std::shared_ptr<PlayerData>>& EventPlayersData() const { return _players; }
    void SetEventPlayersData(std::vector<std::shared_ptr<PlayerData>> players);
    // The player's record, or null before the set is built.
    const std::shared_ptr<PlayerData>& MainPlayerData() const { return _mainPlayer; }
    int GetMainPlayerProgress() const { return _mainPlayer ? _mainPlayer->GetPoints() : 0; }
    // The opponents' points in set order, joined by "," without blanks.
    std::string GetOpponentsProgressString() const;

    int LastCollectedProgressiveRewardIndex() const { return _lastCollectedProgressiveRewardIndex; }
    void SetLastCollectedProgressiveRewardIndex(int index) { _lastCollectedProgressiveRewardIndex = index; }

    bool HasEventFinished() const { return _hasEventFinished; }
    void SetEventFinished() { _hasEventFinished = true; }

private:
    WeeklyEventRemoteConfig _config;
    bool _userEnrolled = false;
    std::vector<std::shared_ptr<PlayerData>> _players;
    std::shared_ptr<PlayerData> _mainPlayer;
    int _lastCollectedProgressiveRewardIndex = -1;
    bool _hasEventFinished = false;
};

inline void WeeklyEventModel::SetEventPlayersData(std::vector<std::shared_ptr<PlayerData>> players) {
    _players = std::move(players);
    _mainPlayer.reset();
    for (const auto& player : _players)
        if (player && player->IsMainPlayer()) {
            _mainPlayer = player;
            break;
        }
}

inline std::string WeeklyEventModel::GetOpponentsProgressString() const {
    std::string text;
    for (const auto& player : _players) {
        if (!player || player->IsMainPlayer()) continue;
        if (!text.empty()) text += ',';
        text += std::to_string(player->GetPoints());
    }
    return text;
}
