/*
 * Turns the remote record into the leagues ladder and answers lookups on it. Initialize first lets
 * remote texts replace the XP and reward tables, then walks a rising XP curve against a repeating
 * pattern to create reward and rank steps. Reward amounts are not stored in the steps: each holds
 * a shared reward and an iteration, from which GetAmount works out the value.
 */
#include "modes/LeaguesConfiguration.h"

#include <cmath>
#include <deque>

#include "core/features/FeatureManager.h"
#include "core/utils/DataFile.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "platform/system/Mathf.h"
#include "ui/UiBuilding.h"

namespace Trevant::Features::Leagues {

namespace {

constexpr std::string_view RecordName = "LeaguesConfiguration";

// A remote text replaces the whole record it stands for; one that does not parse leaves the asset's.
template <class T>
void ReplaceFromText(const std::string& text, std::string_view field, T& target) {
    if (text.empty()) return;
    // Parsing goes into a fresh value, so a read that fails halfway leaves the target untouched.
    T parsed{};
    const engine::json::ReadResult result = engine::json::Json::FromJson(text, parsed);
    if (!result) {
        engine::Log::Error(engine::system::Format("LeaguesConfiguration: the remote {0} is unreadable, the designer's "
                                                  "values stay: {1}",
                                                  std::string(field), result.message));
        return;
    }
    target = std::move(parsed);
}

// Rounds to the nearest ten: 47 becomes 10 * RoundToInt(4.7) = 50.
int RoundToTens(float value) { return 10 * engine::Mathf::RoundToInt(value / 10.0f); }

}  // namespace

// Iteration 0 returns the base amount as it is, without rounding even for coins. Later ones scale
// and add: base 100, multiplier 1.5 and increment 11 at iteration 2 give 225 + 22 = 247, which
// coins round to 250.
int LeaguesRewardData::GetAmount(int iteration) const {
    if (iteration == 0) return BaseAmount;
    const float scaled = std::pow(Multiplier, static_cast<float>(iteration)) * static_cast<float>(BaseAmount) +
                         static_cast<float>(Increment * iteration);
    const int amount = static_cast<int>(scaled);
    return RewardType == Leagues::RewardType::Coins ? RoundToTens(static_cast<float>(amount)) : amount;
}

// The completion flag's key is formatted from the index alone, so the flag belongs to a place in
// the ladder, not to the rank or reward found there.
LeaguesStepData::LeaguesStepData(int index, std::string rankId, std::shared_ptr<const LeaguesRewardData> reward,
                                 int rewardIteration, int xpRequired, int totalXpRequired)
    : Index(index),
      RankId(std::move(rankId)),
      Reward(std::move(reward)),
      RewardIteration(rewardIteration),
      XpRequired(xpRequired),
      TotalXpRequired(totalXpRequired),
      IsCompleted(engine::system::Format(std::string(CompletedKeyFormat), index), false, true) {}

// Reads the number behind the underscore, so "rank_12" gives 12. Reward steps, ids without an
// underscore and numbers that std::stoi rejects give -1.
int LeaguesStepData::GetRank() const {
    const auto underscore = RankId.find('_');
    if (!IsRankStep() || underscore == std::string::npos) return -1;
    try {
        return std::stoi(RankId.substr(underscore + 1));
    } catch (const std::exception&) {
        return -1;
    }
}

std::shared_ptr<engine::render::Sprite> LeaguesRankData::IconSprite() const {
    return Trevant::UISystem::Building::NamedSprite(Icon);
}
std::shared_ptr<engine::render::Sprite> LeaguesRankData::SmallIconSprite() const {
    return Trevant::UISystem::Building::NamedSprite(SmallIcon);
}

std::shared_ptr<engine::render::Sprite> LeaguesRewardView::IconSprite() const {
    return Trevant::UISystem::Building::NamedSprite(Icon);
}

// Iterations past the end, and negative ones, use the last prefab: with three prefabs, iterations
// 2 and 5 both give the third. Without prefabs the name is empty.
std::string LeaguesRewardView::GetViewPrefab(int iteration) const {
    if (ViewPrefabs.empty()) return {};
    if (iteration >= 0 && static_cast<std::size_t>(iteration) < ViewPrefabs.size()) return ViewPrefabs[iteration];
    return ViewPrefabs.back();
}

void LeaguesConfiguration::Initialize(const LeaguesRemoteConfig& record) {
    ReplaceFromText(record.XpRewardDefinition, "XpRewardDefinition", XpRewards);
    ReplaceFromText(record.RewardDefinition, "RewardDefinition", Rewards);
    // Steps must be built after the reward text is applied, because they keep copies of the
    // rewards; later changes to Rewards do not reach them.
    Steps = InitializeSteps(record, Rewards.Data);
}

std::vector<int> LeaguesConfiguration::CurveUnitsXp(const LeaguesRemoteConfig& record) {
    std::vector<int> units;
    units.reserve(CurveUnits);
    // The exponent starts at 1, so the first unit is already multiplied. Base 100 and multiplier
    // 1.2 give 120, then 144 rounded to 140, then 172.8 cut to 172 and rounded to 170.
    for (int p = 1; p <= CurveUnits; ++p) {
        const float value = record.XPRequirementBase * std::pow(record.XPRequirementMultiplier, static_cast<float>(p));
        units.push_back(RoundToTens(static_cast<float>(static_cast<int>(value))));
    }
    return units;
}

std::vector<StepPtr> LeaguesConfiguration::InitializeSteps(const LeaguesRemoteConfig& record,
                                                           const std::vector<LeaguesRewardData>& rewards) {
    std::vector<StepPtr> steps;
    if (record.Pattern.empty()) {
        engine::Log::Error("LeaguesConfiguration: the step pattern is empty, the ladder has no steps.");
        return steps;
    }
    // Steps share ownership of these copies, so rewards stay alive with the steps and repeats of a
    // reward point to the same object.
    std::vector<std::shared_ptr<const LeaguesRewardData>> shared;
    shared.reserve(rewards.size());
    for (const LeaguesRewardData& reward : rewards) shared.push_back(std::make_shared<const LeaguesRewardData>(reward));
    // Rank steps get a default reward instead of a null pointer, so Reward can be read on every
    // step built here.
    const auto none = [] { return std::make_shared<const LeaguesRewardData>(); };

    std::size_t patternPosition = 0;
    std::size_t rewardPosition = 0;
    int rewardIteration = 0;
    int rankNumber = 1;
    int nextIndex = 1;
    int total = 0;
    int stepSum = 0;
    // Each curve unit takes one pattern entry: 2 ends a reward step, 1 ends a rank step, and other
    // values only add XP to the next step. With pattern 0, 2, 1 and units 120, 140, 170, the first
    // step is a reward needing 260 XP (total 260) and the second is rank_1 needing 170 (total
    // 430).
    for (const int unit : CurveUnitsXp(record)) {
        const int kind = record.Pattern[patternPosition];
        patternPosition = (patternPosition + 1) % record.Pattern.size();
        total += unit;
        stepSum += unit;
        if (kind == 2) {
            if (shared.empty()) {
                // A reward unit without rewards carries its XP on, as a unit without a step does.
                continue;
            }
            steps.push_back(std::make_shared<LeaguesStepData>(nextIndex++, std::string(), shared[rewardPosition],
                                                              rewardIteration, stepSum, total));
            rewardPosition = (rewardPosition + 1) % shared.size();
            // The iteration rises once the whole reward list has been used: two rewards get
            // iterations 0, 0, 1, 1.
            if (rewardPosition == 0) ++rewardIteration;
            stepSum = 0;
        } else if (kind == 1) {
            steps.push_back(std::make_shared<LeaguesStepData>(nextIndex++, "rank_" + std::to_string(rankNumber++), none(),
                                                              0, stepSum, total));
            stepSum = 0;
        }
    }
    // XP gathered after the last step created belongs to no step.
    return steps;
}

// Returns a pointer into Ranks itself, so edits through it change this configuration; an unknown
// id gives null.
LeaguesRankData* LeaguesConfiguration::GetRankData(std::string_view rankId) {
    for (LeaguesRankData& rank : Ranks)
        if (rank.RankId == rankId) return &rank;
    return nullptr;
}

const LeaguesRankData* LeaguesConfiguration::GetRankData(std::string_view rankId) const {
    // The cast only reuses the lookup above, which modifies nothing, and the result is const again
    // for the caller.
    return const_cast<LeaguesConfiguration*>(this)->GetRankData(rankId);
}

// Compares the stored Index, not the position in the vector; InitializeSteps counts from 1, so
// index 0 finds nothing in its ladder.
StepPtr LeaguesConfiguration::GetStepData(int index) const {
    for (const StepPtr& step : Steps)
        if (step->Index == index) return step;
    return nullptr;
}

// InitializeSteps numbers each rank step differently, so a rank id matches at most one of its
// steps.
StepPtr LeaguesConfiguration::GetStepData(std::string_view rankId) const {
    for (const StepPtr& step : Steps)
        if (step->RankId == rankId) return step;
    return nullptr;
}

const LeaguesRewardView* LeaguesConfiguration::GetRewardView(RewardType type) const {
    // While the SkinShop configuration is present, card packs are looked up as rarity packs; if
    // that view is missing the result is null, with no return to the plain card pack view.
    if (type == RewardType::CardPack && static_cast<bool>(FeatureManager::Configuration().SkinShop))
        type = RewardType::RarityCardPack;
    for (const LeaguesRewardView& view : RewardsView)
        if (view.RewardType == type) return &view;
    return nullptr;
}

// Initialize is not called here; the remote texts and the generated ladder come in when the caller
// runs it on the result.
LeaguesConfiguration LeaguesConfiguration::Load() {
    return Trevant::Common::Utils::LoadDataFile<LeaguesConfiguration>(RecordName, File);
}

}  // namespace Trevant::Features::Leagues
