#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Routine.h"

struct RubberBandingSettings;

// One-instance older rubber banding of the bots: every 0.2 s it slows the bots while one leads and
// gives the player race speed by the gap, or, while the player leads, lands a bot ahead of it and
// moves the bots behind it up close.
class RubberBandingManager : public SingletonMB<RubberBandingManager> {
public:
    // The largest race speed the player gets while a bot leads.
    float maxRaceDifferenceSpeed = 0.0f;

    void Apply(const RubberBandingSettings& settings);

    // 0..1: 1 while the leading bot is level with the player, 0 from 15 % of the course ahead.
    float PlayerLeaderDistanceHardness() const { return _playerLeaderDistanceHardness; }
    bool IsRaceRunning() const { return _isRaceRunning; }
    // A fresh routine with fresh timers.
    void StartRace();
    void StopRace();
    // The leader's and the player's gap as a share of the course.
    float CalculatePlayerLeaderDistance() const;
    // Gaps of the other ranked racers to the player, in ranking order; the list is refilled in place
    // on every call (no allocation once it has held a full field).
    const std::vector<float>& CalculatePlayerBotsDistances();
    void ControlCharactersSpeeds();

private:
    engine::Routine RubberBandingRoutine();

    float _playerLeaderDistanceHardness = 0.0f;
    bool _isRaceRunning = false;
    std::vector<float> _playerBotsDistances;
};
