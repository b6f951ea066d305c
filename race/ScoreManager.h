#pragma once

#include <vector>

#include "core/SingletonMB.h"

// One-instance score of the current race. The coin buckets and counters the race flow reads are
// here; the bonus rules and toasters come with the race score.
class ScoreManager : public SingletonMB<ScoreManager> {
public:
    enum class JumpType { JetStream = 0, Free = 1, Hit = 2 };

    // Race-position coins of positions 0, 1 and 2 (designer values).
    std::vector<int> m_First3Coins;

    // Coin buckets of the race.
    double m_CurrentGameBonusCoins = 0.0;
    double m_CurrentGameCollectedCoins = 0.0;
    // Win-screen total, set by PlayerRacePositionBonusCoins.
    double m_TotalCurrentGameCollectedCoins = 0.0;
    // Length of the built course, read at InitScore.
    float m_SceneLength = 0.0f;

    int FreeJumps() const { return m_FreeJumps; }
    JumpType LastJumpType() const { return _lastJumpType; }

    // A new race: the course length, the counters, and with resetCoins the coin buckets.
    void InitScore(bool resetCoins);
    // The player jumped of its own accord.
    void PlayerJumped();
    // Position coins: the entry of m_First3Coins, 10 for later positions and entries not above 0.
    int GetRaceCoins(int order) const;
    // Position coins of the player's present race position.
    int GetRaceCoins() const;
    // Position coins (none while reviving) plus bonus and collected coins; 0 without a race position.
    double PlayerRacePositionBonusCoins(bool reviving);

    // Course distance of the racer in first place; the leader marker listens to it.
    void UpdateLeaderSliderPos(float distance) { leaderDistance = distance; }
    float leaderDistance = 0.0f;

private:
    int m_FreeJumps = 0;
    JumpType _lastJumpType = JumpType::Free;
};
