/*
 * Keeps the running score of one race. InitScore clears the counters, and on request the coin
 * buckets; gameplay calls then add to the shared bonus sum, several of them also to a bucket for
 * their source, to a toast and to the victory screen. At the end PlayerRacePositionBonusCoins must
 * run before the collect button's methods, because it stores the total that they multiply. The
 * victory screen, the ads controller, the player and the level may each be absent, and the code
 * then skips that step or falls back to a plain value.
 */
#include "race/ScoreManager.h"

#include <cmath>
#include <memory>
#include <string>

#include "collection/missions/MissionsReportController.h"
#include "core/haptic/HapticEvent.h"
#include "core/startup/ABTestLoader.h"
#include "core/utils/DataFile.h"
#include "course/ILevelGenerator.h"
#include "course/LevelManager.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "race/GameManager.h"
#include "racers/CharController.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "screens/TranslatedText.h"
#include "screens/VictoryScreenReworkCanvasSetup.h"
#include "screens/VictoryScreenReworkManager.h"
#include "screens/notifications/InGameNotificationManager.h"
#include "shop/AdsController.h"

namespace {

// A coin toaster with icon 0.
void Toast(NotificationType type, int coins, std::string_view text, float height) {
    auto info = std::make_shared<NotifInfoCoin>(type, coins);
    info->SetIconID(0).SetText(text).SetHeight(height);
    InGameNotificationManager::Show(info);
}

// May be null when no victory screen exists, so each caller tests the result before reporting gold
// to it.
VictoryScreenReworkManager* Victory() { return VictoryScreenReworkManager::Instance(); }

}  // namespace

ScoreSettings ScoreSettings::Load() { return Trevant::Common::Utils::LoadDataFile<ScoreSettings>("ScoreManager", DataFile); }

// Copies the seven tuning values only; the coin buckets and counters of a running race stay as
// they are.
void ScoreManager::Apply(const ScoreSettings& settings) {
    m_PerfectLandValue = settings.m_PerfectLandValue;
    m_AirTimeValue = settings.m_AirTimeValue;
    _airTimeThresholdInSeconds = settings._airTimeThresholdInSeconds;
    m_KillCoin = settings.m_KillCoin;
    m_AirTimeCoin = settings.m_AirTimeCoin;
    m_First3Coins = settings.m_First3Coins;
    poolCollectableCoins = settings.poolCollectableCoins;
}

// An empty m_First3Coins stands for "nothing set in the scene". One filled entry is enough to keep
// all seven values as they are, so a scene that fills the list must set the other rates too.
void ScoreManager::Awake() {
    SingletonMB::Awake();
    // A score without scene values takes the designer file.
    if (m_First3Coins.empty()) Apply(ScoreSettings::Load());
}

// The subscription is the one place that leads to _hasJumped becoming true. If no player exists
// when this runs, the flag stays false and TryAddAirTimeBonus pays nothing.
void ScoreManager::Start() {
    if (auto* player = PlayerController::Instance())
        _jumped.value = player->Jumped.Subscribe([this] { OnPlayerJumped(); });
}

// Call it once the level's generator has built the course: without a level or generator the length
// is 0, and PlayerCompletionPercentage then reports 0. With resetCoins false the coins earned so
// far carry on while the counters still restart.
void ScoreManager::InitScore(bool resetCoins) {
    const auto* level = LevelManager::Instance();
    m_SceneLength = level && level->LevelGenerator ? level->LevelGenerator->SpawnedSceneLength() : 0.0f;
    if (resetCoins) {
        m_CurrentGameBonusCoins = 0.0;
        m_CurrentGameCollectedCoins = 0.0;
        m_TotalCurrentGameCollectedCoins = 0.0;
        m_CurrentGameBonusCoins_PerfectLand = 0.0;
        m_CurrentGameBonusCoins_AirTime = 0.0;
        m_CurrentGameBonusCoins_KillCoin = 0.0;
    }
    m_CurrentGameNbJetStreamUsed = 0;
    m_CurrentGameNbObstaclesHit = 0;
    m_CurrentGameTotalAirTime = 0.0f;
    m_CurrentGameTimeSpentOnTube = 0.0f;
    m_CurrentGameNbGliderUsed = 0;
    m_CurrentGameNbSpeedBoostUsed = 0;
    m_FreeJumps = 0;
    m_HitJumps = 0;
    m_LandedOnTube = 0;
    m_PerfectLanding = 0;
}

// A landing off the tube returns at once, so it adds neither coins nor air time to the race's
// totals.
void ScoreManager::BonusAirCoins(float airTime, bool showNotification, bool landedOnTube) {
    if (!landedOnTube) return;
    // Single precision like the game's other products, then floored.
    const float product = static_cast<float>(m_AirTimeCoin) * airTime;
    // Rounds down to whole coins: at a rate of 4, 2.6 seconds give 10.4 and pay 10, while 0.2
    // seconds give 0.8 and pay nothing. The air time is still counted in that second case, but no
    // toast appears.
    const int coins = static_cast<int>(std::floor(product));
    engine::Log::Info("coins " + std::to_string(coins));
    m_CurrentGameBonusCoins += coins;
    m_CurrentGameBonusCoins_AirTime += coins;
    m_CurrentGameTotalAirTime += airTime;
    if (coins > 0 && showNotification) {
        Toast(NotificationType::Land, coins, TranslatedText("LANDING", "LANDING"), 0.7f);
        if (auto* victory = Victory()) victory->AddGlideGold(coins);
    }
}

void ScoreManager::BonusPerfectLandCoin() {
    ++m_PerfectLanding;
    m_CurrentGameBonusCoins += m_PerfectLandValue;
    m_CurrentGameBonusCoins_PerfectLand += m_PerfectLandValue;
    Toast(NotificationType::PerfectLand, m_PerfectLandValue, TranslatedText("PERFECT_LANDING", "PERFECT LANDING"), 0.67f);
    if (auto* victory = Victory()) victory->AddLandingGold(m_PerfectLandValue);
}

void ScoreManager::PlayerKilledSomeone() {
    // This count lives in the key-value store, not in the race, so InitScore doesn't touch it. A
    // key not yet stored reads as 0, and the first kill writes 1.
    engine::storage::KeyValueStore::SetInt(KillCountKey, engine::storage::KeyValueStore::GetInt(KillCountKey, 0) + 1);
    m_CurrentGameBonusCoins += m_KillCoin;
    m_CurrentGameBonusCoins_KillCoin += m_KillCoin;
    if (auto* victory = Victory()) victory->AddKillGold(m_KillCoin);
    Toast(NotificationType::Kill, m_KillCoin, TranslatedText("KILL", "KILL"), 0.7f);
}

// Needs a jump seen since the last bonus. With a threshold of 8, a call with 7.9 leaves the flag
// set, so a later call in the same flight can still qualify, and 8.0 passes.
void ScoreManager::TryAddAirTimeBonus(float duration) {
    if (!_hasJumped || duration < _airTimeThresholdInSeconds) return;
    // Cleared before the value check, so a bonus value of 0 uses up the jump as well, without a
    // toast.
    _hasJumped = false;
    if (m_AirTimeValue <= 0) return;
    auto info = std::make_shared<NotifInfoCoin>(NotificationType::AirTime, m_AirTimeValue);
    info->SetIconID(0).SetText(LongFlightText);
    InGameNotificationManager::Show(info);
    if (auto* victory = Victory()) victory->AddGlideGold(m_AirTimeValue);
}

void ScoreManager::PoolCollectableHit() { m_CurrentGameBonusCoins += poolCollectableCoins; }

// Counts the jump and reports it to the missions. It doesn't set _hasJumped, which comes from the
// player's Jumped event through OnPlayerJumped.
void ScoreManager::PlayerJumped() {
    ++m_FreeJumps;
    _lastJumpType = JumpType::Free;
    Trevant::Features::Missions::Reporting::MissionsReportController::ReportMission(
        Trevant::Features::Missions::MissionsType::Jump);
}

void ScoreManager::PlayerHit() {
    ++m_HitJumps;
    _lastJumpType = JumpType::Hit;
}

void ScoreManager::JetStreamUsed() {
    ++m_CurrentGameNbJetStreamUsed;
    _lastJumpType = JumpType::JetStream;
}

void ScoreManager::AddBonusCoinAndNotify(int amount, std::string_view textId) {
    m_CurrentGameBonusCoins += amount;
    Toast(NotificationType::Coin, amount, textId, 0.8f);
}

// With the list 50, 30, 20, order 1 gives 30 and order 3 gives 10. The size check covers lists
// shorter than three: with two entries, order 2 also gives 10 instead of reading past the end.
int ScoreManager::GetRaceCoins(int order) const {
    constexpr int standard = 10;
    if (order > 2 || order < 0 || static_cast<std::size_t>(order) >= m_First3Coins.size()) return standard;
    const int coins = m_First3Coins[static_cast<std::size_t>(order)];
    return coins > 0 ? coins : standard;
}

int ScoreManager::GetRaceCoins() const {
    const auto* player = PlayerController::Instance();
    // Without a player this counts as position 0 and gives the first entry's coins.
    return GetRaceCoins(player ? player->CurrentRacePosition : 0);
}

// Position 1 with 30 coins, 25 bonus coins and 12 collected gives 67, or 37 while reviving. The
// stored total is replaced, not added to, so repeated calls don't pile up, but coins put in
// earlier by AddToWinScreenCoin are overwritten. The early return leaves the former total in
// place.
double ScoreManager::PlayerRacePositionBonusCoins(bool reviving) {
    const auto* player = PlayerController::Instance();
    if (!player || player->CurrentRacePosition < 0) return 0.0;
    const double total =
        (reviving ? 0.0 : static_cast<double>(GetRaceCoins())) + m_CurrentGameBonusCoins + m_CurrentGameCollectedCoins;
    m_TotalCurrentGameCollectedCoins = total;
    return total;
}

void ScoreManager::FinishCollectClickedRV(std::function<void()> coinsAnimationFinished) {
    auto* ads = AdsController::Instance();
    // With no ads controller the player still collects, at the plain total.
    if (!ads) {
        FinishCollectClicked(false, 1.0f, std::move(coinsAnimationFinished));
        return;
    }
    // The video ends long after this method returns, so the callback holds a Ref and tests it
    // instead of using a bare this pointer.
    const engine::Ref<ScoreManager> self(this);
    ads->ShowRewarded(
        [self, coinsAnimationFinished](bool success) {
            engine::Log::Info(std::string("RV DISPLAY SUCCESS : ") + (success ? "True" : "False"));
            ScoreManager* score = self.get();
            if (!score) return;
            if (success)
                score->FinishCollectClicked(true, ABTestLoader::MiscImprovementsRecord().RVCoinsMultiplier,
                                            coinsAnimationFinished);
            else
                score->FinishCollectClicked(false, 1.0f, coinsAnimationFinished);
        },
        CollectPlacement);
}

void ScoreManager::FinishCollectClicked(bool fromRv, float multiplier, std::function<void()> coinsAnimationFinished) {
    (void)fromRv;
    (void)coinsAnimationFinished;  // the level end runs its own coin animation
    // The product goes to its own field and the base total stays unchanged, so a second call
    // doesn't multiply twice: 67 at a multiplier of 2 gives 134 each time.
    m_MultipliedCurrentGameCollectedCoins = m_TotalCurrentGameCollectedCoins * multiplier;
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
    if (VictoryScreenReworkManager::IsAvailable())
        if (auto* victory = Victory())
            if (VictoryScreenReworkCanvasSetup* canvas = victory->VSRCanvas.get()) canvas->OnCollectAndContinueButtonPressed();
}

float ScoreManager::PlayerCompletionPercentage() const {
    const auto* player = PlayerController::Instance();
    const Controller::CharController* racer = player ? player->characterController.get() : nullptr;
    const PathFollower* follower = racer ? racer->GetPathFollower() : nullptr;
    // Written as a negated comparison so that a NaN length is turned away along with 0 and
    // negative ones, before the division. The result isn't clamped: 450 of 1500 gives 0.3, and a
    // distance beyond the course length gives more than 1.
    if (!follower || !(m_SceneLength > 0.0f)) return 0.0f;
    return follower->FollowerDistancePassed / m_SceneLength;
}
