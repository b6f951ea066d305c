#pragma once

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"

// The road out of a jurassic race: after an interstitial, the level-end screen, then the
// worldwide leaderboard, a card pack or the main menu. In the other modes it only relays the race
// start and end to its listeners.
class LevelEndManager : public SingletonMB<LevelEndManager> {
public:
    int playerEndPosition = 0;
    bool wonCupLastRace = false;
    // A race starts in any mode but endless.
    engine::Event<> RaceStarted;
    // A race is completed, in every mode.
    engine::Event<> RaceCompleted;

    int PlayerEndPosition() const { return playerEndPosition; }
    bool WonCupLastRace() const { return wonCupLastRace; }

    // A jurassic race of the event is being played.
    static bool IsJurassicEventPlaying();
    // The race being played is the current cup's last.
    static bool IsCurrentRaceCupsLast();

    // ---- ways out of the screen ----
    // After `delay` seconds of real time.
    void LeaveLevelEndScreenDelayed(float delay);
    void LeaveLevelEndScreen();
    void LeaveToWorldwideLeaderboardScreen();
    void OpenMainMenu();
    void LeaveToCardPackScreen();
    void LeaveLevelEndScreenAfterCardPackScreen();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnRaceStart();
    void OnGameCompleted();
    void OpenLevelEndScreen();
    // Cup progress for a place in the first two outside the event.
    void AddCupProgressForWin() const;
    // Every way out of the level end turns the podium's projection off.
    static void StopPodiumProjection();

    engine::PerInstance<engine::Subscription> _raceStart;
    engine::PerInstance<engine::Subscription> _gameCompleted;
};
