#pragma once

#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"

namespace Kelmor::Meta {

// The simulated worldwide ranking's rank bookkeeping.
class LeaderboardRankLogic {
public:
    int GetPlayerRank() const { return playerRank; }
    int playerRank = 0;
};

// The leaderboard widget's layout: reports the ranks of the player's climb.
class LeaderboardLayout : public engine::Component {
public:
    engine::Event<int> rankProgressionProcessed;
    engine::Event<> rankUpdated;
    LeaderboardRankLogic rankLogic;
};

// The leaderboard widget: animates the player's climb from one score to another.
class Leaderboard : public engine::Component {
public:
    // The climb's slots and animation come with the widget; until then it completes at once.
    void Show(int previousScore, int newScore, const std::function<void()>& onComplete) {
        shownFrom = previousScore;
        shownTo = newScore;
        if (onComplete) onComplete();
    }
    int shownFrom = 0;
    int shownTo = 0;
};

}  // namespace Kelmor::Meta
