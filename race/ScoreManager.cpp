#include "race/ScoreManager.h"

#include "collection/missions/MissionsReportController.h"
#include "course/ILevelGenerator.h"
#include "course/LevelManager.h"
#include "racers/PlayerController.h"

void ScoreManager::InitScore(bool resetCoins) {
    const auto* level = LevelManager::Instance();
    m_SceneLength = level && level->LevelGenerator ? level->LevelGenerator->SpawnedSceneLength() : 0.0f;
    if (resetCoins) {
        m_CurrentGameBonusCoins = 0.0;
        m_CurrentGameCollectedCoins = 0.0;
        m_TotalCurrentGameCollectedCoins = 0.0;
    }
    m_FreeJumps = 0;
}

void ScoreManager::PlayerJumped() {
    ++m_FreeJumps;
    _lastJumpType = JumpType::Free;
    Trevant::Features::Missions::Reporting::MissionsReportController::ReportMission(
        Trevant::Features::Missions::MissionsType::Jump);
}

int ScoreManager::GetRaceCoins(int order) const {
    constexpr int standard = 10;
    if (order > 2 || order < 0 || static_cast<std::size_t>(order) >= m_First3Coins.size()) return standard;
    const int coins = m_First3Coins[static_cast<std::size_t>(order)];
    return coins > 0 ? coins : standard;
}

int ScoreManager::GetRaceCoins() const {
    const auto* player = PlayerController::Instance();
    return GetRaceCoins(player ? player->CurrentRacePosition : 0);
}

double ScoreManager::PlayerRacePositionBonusCoins(bool reviving) {
    const auto* player = PlayerController::Instance();
    if (!player || player->CurrentRacePosition < 0) return 0.0;
    const double total =
        (reviving ? 0.0 : static_cast<double>(GetRaceCoins())) + m_CurrentGameBonusCoins + m_CurrentGameCollectedCoins;
    m_TotalCurrentGameCollectedCoins = total;
    return total;
}
