#pragma once

#include "ui/views/UIScreen.h"

// The worldwide leaderboard. Its board comes with the leaderboard screen.
class WorldwideLeaderboardScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<WorldwideLeaderboardScreen>(); }

    // The player's stored total and the score of the last race.
    void SetPlayerScore(int total, int lastRaceScore) {
        playerScore = total;
        lastScore = lastRaceScore;
    }
    int playerScore = 0;
    int lastScore = 0;
};
