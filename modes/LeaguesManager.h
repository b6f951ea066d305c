#pragma once

#include <functional>

#include "core/SingletonMB.h"

namespace Trevant::Features::Leagues {

// One-instance league ladder.
class LeaguesManager : public SingletonMB<LeaguesManager> {
public:
    // A completed league step waits to be shown; the ladder comes with the leagues.
    bool IsPendingCompletedRank() const { return false; }
    // Opens the leagues screen; the screen comes with the leagues.
    void OpenLeaguesScreen(bool showLoadingView, const std::function<void()>& onFinish) {
        (void)showLoadingView;
        (void)onFinish;
    }
};

}  // namespace Trevant::Features::Leagues
