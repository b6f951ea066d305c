#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/json/Json.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"

// The score's designer values, read from data/race/ScoreManager.json.
struct ScoreSettings {
    static constexpr std::string_view DataFile = "race/ScoreManager.json";

    int m_PerfectLandValue = 10;
    int m_AirTimeValue = 10;
    float _airTimeThresholdInSeconds = 8.0f;
    int m_KillCoin = 15;
    int m_AirTimeCoin = 4;
    std::vector<int> m_First3Coins{50, 30, 20};
    int poolCollectableCoins = 5;

    // A missing or broken file is logged and gives these defaults.
    static ScoreSettings Load();

    SD_JSON_RECORD(ScoreSettings, m_PerfectLandValue, m_AirTimeValue, _airTimeThresholdInSeconds, m_KillCoin,
                   m_AirTimeCoin, m_First3Coins, poolCollectableCoins)
};

// One-instance score of the current race: coin buckets by source, the coins collected, the
// win-screen total with the race-position coins, and the race's counters. The player's racer
// reports to it; it shows the coin toasters and reports every bonus to the victory screen.
class ScoreManager : public SingletonMB<ScoreManager> {
public:
    enum class JumpType { JetStream = 0, Free = 1, Hit = 2 };

    static constexpr const char* KillCountKey = "KillCount";
    static constexpr const char* CollectPlacement = "double_coin_leaderboard";
    static constexpr const char* LongFlightText = "LONG FLIGHT!";

    // ---- rates and settings ----
    int m_PerfectLandValue = 10;
    int m_AirTimeValue = 10;
    float _airTimeThresholdInSeconds = 8.0f;
    int m_KillCoin = 0;
    int m_AirTimeCoin = 0;
    // Race-position coins of positions 0, 1 and 2.
    std::vector<int> m_First3Coins;
    int poolCollectableCoins = 0;
    // Length of the built course, read at InitScore.
    float m_SceneLength = 0.0f;

    // ---- coin buckets of the race ----
    double m_CurrentGameBonusCoins = 0.0;
    double m_CurrentGameCollectedCoins = 0.0;
    // Win-screen total, set by PlayerRacePositionBonusCoins.
    double m_TotalCurrentGameCollectedCoins = 0.0;
    // Win-screen total after the collect multiplier.
    double m_MultipliedCurrentGameCollectedCoins = 0.0;
    double m_CurrentGameBonusCoins_KillCoin = 0.0;
    double m_CurrentGameBonusCoins_PerfectLand = 0.0;
    double m_CurrentGameBonusCoins_AirTime = 0.0;

    // ---- counters of the race ----
    int m_CurrentGameNbGliderUsed = 0;
    int m_CurrentGameNbSpeedBoostUsed = 0;
    int m_CurrentGameNbJetStreamUsed = 0;
    int m_CurrentGameNbObstaclesHit = 0;
    float m_CurrentGameTotalAirTime = 0.0f;
    float m_CurrentGameTimeSpentOnTube = 0.0f;

    int FreeJumps() const { return m_FreeJumps; }
    int HitJumps() const { return m_HitJumps; }
    int LandedOnTube() const { return m_LandedOnTube; }
    int PerfectLandingCount() const { return m_PerfectLanding; }
    JumpType LastJumpType() const { return _lastJumpType; }
    bool HasJumped() const { return _hasJumped; }

    void Apply(const ScoreSettings& settings);

    // A new race: the course length, the counters, and with resetCoins the coin buckets.
    void InitScore(bool resetCoins);
    // Landing coins for the time in the air, on a landing on a tube.
    void BonusAirCoins(float airTime, bool showNotification, bool landedOnTube);
    void BonusPerfectLandCoin();
    void PlayerKilledSomeone();
    // The long-flight bonus, at most once per jump.
    void TryAddAirTimeBonus(float duration);
    void PoolCollectableHit();

    // The player jumped of its own accord.
    void PlayerJumped();
    // The player was thrown by another racer's hit.
    void PlayerHit();
    void PlayerLandedOnTube() { ++m_LandedOnTube; }
    void GliderUsed() { ++m_CurrentGameNbGliderUsed; }
    void SpeedBoostUsed() { ++m_CurrentGameNbSpeedBoostUsed; }
    void JetStreamUsed();
    void ObstacleHit() { ++m_CurrentGameNbObstaclesHit; }
    void AddTimeSpentOnTube(float deltaTime) { m_CurrentGameTimeSpentOnTube += deltaTime; }

    void CollectCoin() { m_CurrentGameCollectedCoins += 1.0; }
    void AddToRaceCoins(int amount) { m_CurrentGameBonusCoins += amount; }
    void AddToWinScreenCoin(int amount) { m_TotalCurrentGameCollectedCoins += amount; }
    void AddBonusCoinAndNotify(int amount, std::string_view textId);
    void AddBonusCoinAndDontNotify(int amount) { m_CurrentGameBonusCoins += amount; }

    // Position coins: the entry of m_First3Coins, 10 for later positions and entries not above 0.
    int GetRaceCoins(int order) const;
    // Position coins of the player's present race position.
    int GetRaceCoins() const;
    // Position coins (none while reviving) plus bonus and collected coins; 0 without a race position.
    double PlayerRacePositionBonusCoins(bool reviving);

    // The collect button: a rewarded video doubles (by the record's multiplier) the total.
    void FinishCollectClickedRV(std::function<void()> coinsAnimationFinished);
    void FinishCollectClicked(bool fromRv, float multiplier, std::function<void()> coinsAnimationFinished);

    // The player's course distance as a fraction of the course length.
    float PlayerCompletionPercentage() const;

    void UpdatePlayerSliderPos() {}
    // Course distance of the racer in first place; the leader marker listens to it.
    void UpdateLeaderSliderPos(float distance) { leaderDistance = distance; }
    float leaderDistance = 0.0f;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnPlayerJumped() { _hasJumped = true; }

    int m_FreeJumps = 0;
    int m_HitJumps = 0;
    int m_LandedOnTube = 0;
    int m_PerfectLanding = 0;
    JumpType _lastJumpType = JumpType::Free;
    bool _hasJumped = false;
    engine::PerInstance<engine::Subscription> _jumped;
};
