#pragma once

#include <string_view>
#include <vector>

#include "core/SingletonMB.h"
#include "core/data/RaceSettings.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "racers/CharacterStatus.h"

namespace Controller {
class CharController;
}  // namespace Controller

// One-instance state of the current race: its number and hardness, the racers ranked every frame,
// the finish order, the revive snapshot, the stored race record and the race's leaderboard score.
class RaceManager : public SingletonMB<RaceManager> {
public:
    using Racer = engine::Ref<Controller::CharController>;

    // A racer's state in the revive snapshot.
    struct RacingCharacterStatus {
        float PassedDistance = 0.0f;
        Controller::CharacterStatus CharacterStatus = Controller::CharacterStatus::OnTube;
        bool IsFinishedRace = false;
    };
    struct RacingCharacterStatusEntry {
        Racer racer;
        RacingCharacterStatus status;
    };

    static constexpr std::string_view LevelMilestoneEventFormat = "level_achieved_{0}";
    static constexpr const char* ScoreKey = "Score";
    // A race's score that leaves the stored total at 0 stores this instead.
    static constexpr int EmptyScoreTotal = 10;
    // Course length when none above 0 is set.
    static constexpr float FallbackSceneLength = 2000.0f;

    // ---- designer values ----
    // Course length while the longer levels are off.
    float defaultSceneLength = 0.0f;
    // Bot count of the jurassic mode.
    int defaultBotsNumber = 0;
    std::vector<int> LevelTrackingMilestones{20, 30, 50};

    int lastRaceScore = 0;

    // 0-based race number, -1 before the first assignment. A change raises OnLevelNumberChanged and,
    // except for the first assignment, may send a level milestone.
    int RaceNumber() const { return raceNumber; }
    void RaceNumber(int value);
    int Level() const { return raceNumber + 1; }

    // From the race start (and again at a revive) until the race is finished.
    bool IsRaceActive = false;
    float SceneLength = 0.0f;
    int BotsAmount = 0;
    bool ObstaclesEnabled = false;
    bool BoostersEnabled = false;
    // The stored race record as last loaded.
    ::RaceSettings RaceSettings;
    // True when the generator must build a new course, false when it rebuilds the stored one.
    bool GenerateNewScene = false;

    // Every racer in ranking order, the leader first.
    const std::vector<Racer>& RacingCharacters() const { return _racingCharacters; }
    // Finish order.
    const std::vector<Racer>& FinishedCharacters() const { return _finishedCharacters; }
    // The revive snapshot.
    const std::vector<RacingCharacterStatusEntry>& RacingCharacterStatuses() const { return _statuses; }
    // The racer's snapshot entry, or null.
    const RacingCharacterStatus* FindStatus(const Controller::CharController* racer) const;

    // ---- race preparation ----
    void LoadData();
    void SaveData();
    void CalculateRaceHardness();
    // Fills the racing list (bots in roster order, then the player) and ranks it once; the order
    // found here is the start order that breaks ties of equal course distance.
    void Initialize();

    // ---- ranking ----
    // Finished racers in finish order first, then by course distance, farthest first; equal
    // distances keep the start order.
    void SortRacingCharactersByDistance();
    // Hands every racer its 0-based position.
    void UpdateRacePositions();
    void ForceUpdateRacePositions();
    Controller::CharController* GetLeader() const;
    // The first ranked racer that has not finished; null when all have.
    Controller::CharController* GetLeaderNotFinished() const;
    // -1 when absent.
    int GetPlayerRacePosition() const;
    // -1 before the player finished.
    int GetPlayerFinishPosition() const;

    // ---- finish ----
    // A racer reached the end of the last tube or the pool. The player's finish closes the order:
    // the unfinished bots follow in their ranking order.
    void OnCharReachFinishLine(Controller::CharController* racer);
    void RaceFinished(bool isRaceFinishedWithTrigger);
    void AssignScore(int raceScore);
    void DoubleAssignPoints() { AssignScore(lastRaceScore); }
    static void MissionsReport(int playerPos, bool isWinRace);

    // ---- revive ----
    // Snapshot of every racer at the player's jump or fall.
    void RecordGameStatus();
    // Restores the player and the bots that were unfinished and on the tube in the snapshot.
    void ReviveScene(bool isNewRevive);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct RankEntry {
        Racer racer;
        int startOrder = 0;
        int finishIndex = -1;
        float distance = 0.0f;
    };
    int FinishIndexOf(const Controller::CharController* racer) const;
    bool IsFinished(const Controller::CharController* racer) const { return FinishIndexOf(racer) >= 0; }
    static bool IsLeaderboardReached();
    void CheckMilestone(int level) const;

    int raceNumber = -1;
    std::vector<Racer> _racingCharacters;
    std::vector<Racer> _finishedCharacters;
    std::vector<RacingCharacterStatusEntry> _statuses;
    // Ranking work space, kept between frames so the per-frame sort allocates nothing.
    std::vector<RankEntry> _ranking;
    engine::Subscription _raceStartSubscription;
};
