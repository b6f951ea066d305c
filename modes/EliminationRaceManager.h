#pragma once

#include <memory>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/WorldLocal.h"
#include "race/PlayerProfile.h"

namespace Controller {
class CharController;
}  // namespace Controller

namespace Trevant::Features::EliminationRace {

class EliminationRaceEnvironmentManager;

// One-instance qualifying rounds of the normal race. It sizes each round of the current cup and its
// qualification target, counts the racers at the finish, freezes the finish order at the player's
// finish, opens the round's screen and takes the game on: the next round, the end of the cup or
// the main menu.
class EliminationRaceManager : public SingletonMB<EliminationRaceManager> {
public:
    // Texts used when a translation is blank.
    static constexpr const char* qualifiedtext = "Qualified";
    static constexpr const char* eliminatedtext = "Eliminated";
    static constexpr const char* winnertext = "Winner";
    static constexpr const char* winnerstext = "Winners";

    // Raised once at start-up after the cup was taken back to its first round.
    static inline engine::WorldLocal<engine::Event<>> OnInitialized;
    // Raised with the qualified count whenever it is set.
    static inline engine::WorldLocal<engine::Event<int>> OnQualifiedUpdate;

    // The round's finish scenery (set in the scene).
    engine::Ref<EliminationRaceEnvironmentManager> eliminationEnvironment;
    // The qualified bots of the last round left, in finish order; the next round's bots.
    std::vector<std::shared_ptr<PlayerProfile>> qualifiedPlayersPreviousRace;

    EliminationRaceEnvironmentManager* EliminationEnvironment() const { return eliminationEnvironment.get(); }
    // The EliminationRace feature's gate.
    bool IsEnabled() const;
    // The record's onboarding cup is on and the first cup is played.
    bool EnableOnboardingCup() const;
    int GetPlayerStartAmount() const;
    int PlayerStartAmount() const { return GetPlayerStartAmount(); }
    const std::vector<int>& GetQualifyingSpots() const;
    const std::vector<int>& QualifyingSpots() const { return GetQualifyingSpots(); }
    // The record's ChangeLevelToRound while the feature is on: the HUD labels the race as a round.
    bool ChangeLevelToRound() const;
    // The current cup's stored progress (1-based round); 1 without a cup career.
    int LevelRace() const;
    bool IsFirstRace() const { return LevelRace() == 1; }
    bool IsLastRace() const;
    int QualificationTarget() const;
    // Racers of the round: the start amount in round 1, else the previous round's target.
    int GetPlayersCount() const;
    // 0-based start position: half the field in round 1, else the last finish position.
    int GetMainPlayerPosition() const;
    bool IsMainPlayerQualified() const { return _mainPlayerPosition < QualificationTarget(); }
    int QualifiedCount() const { return _qualifiedCount; }
    int MainPlayerPosition() const { return _mainPlayerPosition; }
    bool QualificationEnded() const { return _qualificationEnded; }
    const std::vector<std::shared_ptr<PlayerProfile>>& GetQualifiedPlayers() const { return qualifiedPlayersPreviousRace; }
    // The frozen finish order of the round, the player included.
    const std::vector<std::shared_ptr<PlayerProfile>>& GetAllPlayers() const { return _allPlayers; }
    // The qualified bots of the frozen round.
    const std::vector<std::shared_ptr<PlayerProfile>>& QualifiedPlayers() const { return _qualifiedPlayers; }

    // A racer reached the finish, right after it joined the race's finish order. Counted once per
    // round in the normal mode; the player's report freezes the order and closes the round.
    void ReportPlayerQualification(Controller::CharController* racer);
    // Adds to the qualified count, capped at the round's target, and announces it.
    void SetQualifiedCount(int value);
    // Freezes the round's order; a negative position takes the player's own finish place.
    void SetAllPlayersInOrder(int forcedMainPlayerPosition);
    // Closes the round (once): the round's screen opens.
    void EndRace(bool forced);
    void ShowEliminationEnvironment(int mainPlayerPosition);
    void HideEliminationEnvironment();
    void CleanLevel();
    // Books a passed round in the cup.
    void NextLevel();
    void IncreaseRaceNum();
    // Next round: nothing counted yet; the qualified bots become the next round's field.
    void ResetPerLevel();
    // Leaving the cup: back to its first round.
    void ResetPerCup();
    void CopyQualifiedPlayersPreviousRace();

    // ---- ways out of a round ----
    void LeaveToNextRace();
    // The level is marked unloaded and LeaveToMainMenu runs under the loading cover.
    void TransitionToMainMenu();
    // Out of the race to the main menu: the failed game end, the cup reset, then the conductor's
    // way out.
    void LeaveToMainMenu();
    void LeaveAfterCardPack();
    // Debug finish: closes the running round as if the player had finished at `playerPosition`.
    void ForceCompleteRace(int playerPosition);

protected:
    void Start() override;

private:
    engine::Routine EndRace_CO(bool forced);

    int _qualifiedCount = 0;
    bool _qualificationEnded = false;
    std::vector<std::shared_ptr<PlayerProfile>> _qualifiedPlayers;
    std::vector<std::shared_ptr<PlayerProfile>> _allPlayers;
    std::vector<engine::Ref<Controller::CharController>> _reportedPlayers;
    int _mainPlayerPosition = 0;
};

}  // namespace Trevant::Features::EliminationRace
