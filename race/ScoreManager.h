#pragma once

#include "core/SingletonMB.h"

// One-instance race score and the leader's progress slider.
class ScoreManager : public SingletonMB<ScoreManager> {
public:
    // Course distance of the racer in first place.
    void UpdateLeaderSliderPos(float distance) { leaderDistance = distance; }
    float leaderDistance = 0.0f;
};
