/*
 * Chooses league badges: the player's own, and for an opponent one drawn at random close to it. A
 * rank id comes from the manager, or from a walk over its steps, and is then looked up in the
 * configuration for its small icon. The steps mix rank and reward steps, so the walks pass over
 * the reward ones.
 */
#include "modes/LeaguesHelper.h"

#include "modes/LeaguesManager.h"
#include "platform/runtime/Random.h"

namespace Trevant::Features::Leagues {

namespace {

std::shared_ptr<engine::render::Sprite> SmallIconOf(const std::string& rankId) {
    const LeaguesManager* leagues = LeaguesManager::Instance();
    if (!leagues || !leagues->configuration) return nullptr;
    const LeaguesRankData* rank = leagues->Configuration().GetRankData(rankId);
    return rank ? rank->SmallIconSprite() : nullptr;
}

}  // namespace

std::shared_ptr<engine::render::Sprite> LeaguesHelper::GetPlayerRankIcon() {
    const LeaguesManager* leagues = LeaguesManager::Instance();
    return leagues ? SmallIconOf(leagues->CurrentRankId()) : nullptr;
}

std::shared_ptr<engine::render::Sprite> LeaguesHelper::GetOpponentRankIcon() {
    if (!LeaguesManager::Instance()) return nullptr;
    return SmallIconOf(GetRandomRankId());
}

std::string LeaguesHelper::GetRandomRankId() {
    const LeaguesManager* leagues = LeaguesManager::Instance();
    if (!leagues || !leagues->configuration) return LeaguesManager::DefaultRankId;
    const std::string playerRank = leagues->CurrentRankId();
    const StepPtr step = leagues->Configuration().GetStepData(playerRank);
    const float r = engine::Random::value();
    if (step) {
        // Starting one index lower keeps the player's own step out of the walk: from index 6 it
        // tries 5, then 4, until a rank step turns up.
        if (r < 0.25f) return GetPreviousRank(playerRank, step->Index - 1);
        if (r <= 0.75f) return playerRank;
        return GetNextRank(playerRank, step->Index + 1);
    }
    // No step carries the player's rank id here, so there is no index to walk from; the draw is
    // between the default rank and the first rank step from index 1.
    return r < 0.5f ? std::string(LeaguesManager::DefaultRankId) : GetNextRank(playerRank, 1);
}

std::string LeaguesHelper::GetNextRank(const std::string& playerRank, int startStepIndex) {
    const LeaguesManager* leagues = LeaguesManager::Instance();
    if (!leagues || !leagues->configuration) return playerRank;
    for (const StepPtr& step : leagues->Steps())
        if (step->Index >= startStepIndex && step->IsRankStep()) return step->RankId;
    return playerRank;
}

std::string LeaguesHelper::GetPreviousRank(const std::string& playerRank, int startStepIndex) {
    (void)playerRank;
    const LeaguesManager* leagues = LeaguesManager::Instance();
    if (!leagues || !leagues->configuration) return LeaguesManager::DefaultRankId;
    const auto& steps = leagues->Steps();
    // Walking from the end finds the nearest rank below, given steps in ascending index order.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
        if ((*it)->Index <= startStepIndex && (*it)->IsRankStep()) return (*it)->RankId;
    return LeaguesManager::DefaultRankId;
}

}  // namespace Trevant::Features::Leagues
