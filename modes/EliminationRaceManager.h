#pragma once

#include <memory>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Ref.h"
#include "race/PlayerProfile.h"

namespace Controller {
class CharController;
}  // namespace Controller

namespace Trevant::Features::EliminationRace {

// One-instance qualifying rounds of the normal race: the field size and qualification target of
// the round being played, and the player's finish position once the player reaches the finish.
// The round's screens, lists of qualified profiles and the way on come with the elimination race.
class EliminationRaceManager : public SingletonMB<EliminationRaceManager> {
public:
    // The profiles of the racers who qualified in the previous round, in qualification order.
    std::vector<std::shared_ptr<PlayerProfile>> qualifiedPlayersPreviousRace;
    // The EliminationRace feature's gate.
    bool IsEnabled() const;
    // The record's onboarding cup is on and the first cup is played.
    bool EnableOnboardingCup() const;
    int GetPlayerStartAmount() const;
    const std::vector<int>& GetQualifyingSpots() const;
    // The current cup's stored progress (1-based round); 1 without a cup career.
    int LevelRace() const;
    bool IsFirstRace() const { return LevelRace() == 1; }
    int QualificationTarget() const;
    // Racers of the round: the start amount in round 1, else the previous round's target.
    int GetPlayersCount() const;
    // 0-based start position: half the field in round 1, else the last finish position.
    int GetMainPlayerPosition() const;
    bool IsMainPlayerQualified() const { return _mainPlayerPosition < QualificationTarget(); }
    int QualifiedCount() const { return _qualifiedCount; }
    int MainPlayerPosition() const { return _mainPlayerPosition; }

    // A racer reached the finish, right after it joined the race's finish order. Counted once per
    // round in the normal mode; the player's report freezes its finish position.
    void ReportPlayerQualification(Controller::CharController* racer);
    // Adds to the qualified count, capped at the round's target.
    void SetQualifiedCount(int value);
    // Next round: nothing counted yet.
    void ResetPerLevel();
    // The record's ChangeLevelToRound while the feature is on: the HUD labels the race as a round.
    bool ChangeLevelToRound() const;
    // Out of the race to the main menu: the failed game end, the round state reset, then the
    // conductor's way out.
    void LeaveToMainMenu();
    // The level is marked unloaded and LeaveToMainMenu runs under the loading cover.
    void TransitionToMainMenu();

private:
    int _qualifiedCount = 0;
    bool _qualificationEnded = false;
    int _mainPlayerPosition = 0;
    std::vector<engine::Ref<Controller::CharController>> _reportedPlayers;
};

}  // namespace Trevant::Features::EliminationRace
