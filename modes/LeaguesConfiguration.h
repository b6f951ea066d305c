#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/prefs/PlayerPrefsBool.h"
#include "modes/records/LeaguesRemoteConfig.h"
#include "platform/json/Json.h"
#include "platform/system/EnumTable.h"

namespace engine::render {
class Sprite;
}

namespace Trevant::Features::Leagues {

enum class RewardType : int { None = 0, Coins = 1, Gems = 2, CardPack = 3, RarityCardPack = 4 };

// One reward kind of the ladder; reward steps hand the kinds out in turn.
struct LeaguesRewardData {
    Leagues::RewardType RewardType = Leagues::RewardType::None;
    int BaseAmount = 0;
    float Multiplier = 1.0f;
    int Increment = 0;

    // The amount on the `iteration`th pass through the reward list; coins beyond the first pass are
    // rounded to tens.
    int GetAmount(int iteration) const;

    SD_JSON_RECORD(LeaguesRewardData, RewardType, BaseAmount, Multiplier, Increment)
};

struct LeaguesRewardDefinition {
    std::vector<LeaguesRewardData> Data{{RewardType::Coins, 400, 1.3f, 0},
                                        {RewardType::Gems, 15, 1.0f, 5},
                                        {RewardType::CardPack, 15, 1.0f, 0},
                                        {RewardType::RarityCardPack, 0, 1.0f, 0}};

    SD_JSON_RECORD(LeaguesRewardDefinition, Data)
};

// Experience granted per event.
struct LeaguesXpRewardDefinition {
    int WinRace1st = 200;
    int WinRace2nd = 100;
    int WinRace3rd = 50;
    int CompleteCup = 500;
    int UpgradeCard = 75;
    int UpgradePowerup = 250;
    int NewEndlessHighscore = 300;

    SD_JSON_RECORD(LeaguesXpRewardDefinition, WinRace1st, WinRace2nd, WinRace3rd, CompleteCup, UpgradeCard,
                   UpgradePowerup, NewEndlessHighscore)
};

// One step of the ladder, built at start-up. Its played-out flag is stored by index.
struct LeaguesStepData {
    static constexpr std::string_view CompletedKeyFormat = "LeaguesStep_{0}_IsCompleted";

    LeaguesStepData(int index, std::string rankId, std::shared_ptr<const LeaguesRewardData> reward, int rewardIteration,
                    int xpRequired, int totalXpRequired);

    int Index = 0;
    std::string RankId;
    std::shared_ptr<const LeaguesRewardData> Reward;
    int RewardIteration = 0;
    int XpRequired = 0;
    int TotalXpRequired = 0;
    PlayerPrefsVars::PlayerPrefsBool IsCompleted;

    bool IsRankStep() const { return !RankId.empty(); }
    Leagues::RewardType RewardType() const { return Reward->RewardType; }
    int RewardAmount() const { return Reward->GetAmount(RewardIteration); }
    // The number after the first "_" of the rank id; -1 for a reward step.
    int GetRank() const;
};

using StepPtr = std::shared_ptr<LeaguesStepData>;

// One league. The icons are named sprites of the art.
struct LeaguesRankData {
    std::string RankName;
    std::string RankId;
    std::string Icon;
    std::string SmallIcon;
    std::string ViewPrefab;
    // Red, green, blue, alpha in 0..1.
    std::vector<float> Color{1.0f, 1.0f, 1.0f, 1.0f};
    float Percentage = 0.0f;

    std::shared_ptr<engine::render::Sprite> IconSprite() const;
    std::shared_ptr<engine::render::Sprite> SmallIconSprite() const;

    SD_JSON_RECORD(LeaguesRankData, RankName, RankId, Icon, SmallIcon, ViewPrefab, Color)
};

struct LeaguesRewardView {
    Leagues::RewardType RewardType = Leagues::RewardType::None;
    std::string Icon;
    std::vector<std::string> ViewPrefabs;

    // The model of the iteration, else the last one; empty without models.
    std::string GetViewPrefab(int iteration) const;
    std::shared_ptr<engine::render::Sprite> IconSprite() const;

    SD_JSON_RECORD(LeaguesRewardView, RewardType, Icon, ViewPrefabs)
};

// The designer asset of the leagues, read from data/modes/LeaguesConfiguration.json; the steps are
// built from the remote record.
struct LeaguesConfiguration {
    static constexpr std::string_view File = "modes/LeaguesConfiguration.json";
    static constexpr int CurveUnits = 90;

    std::vector<LeaguesRankData> Ranks;
    LeaguesRewardDefinition Rewards;
    std::vector<LeaguesRewardView> RewardsView;
    LeaguesXpRewardDefinition XpRewards;
    std::vector<StepPtr> Steps;

    // The record's non-empty texts replace the asset's rewards and grants (a text that does not parse
    // is logged and the asset's own values stay), then the steps are built.
    void Initialize(const LeaguesRemoteConfig& record);
    static std::vector<StepPtr> InitializeSteps(const LeaguesRemoteConfig& record,
                                                const std::vector<LeaguesRewardData>& rewards);
    // The XP of each unit of the curve, in order.
    static std::vector<int> CurveUnitsXp(const LeaguesRemoteConfig& record);

    LeaguesRankData* GetRankData(std::string_view rankId);
    const LeaguesRankData* GetRankData(std::string_view rankId) const;
    StepPtr GetStepData(int index) const;
    StepPtr GetStepData(std::string_view rankId) const;
    // While the skin shop is on, card packs use the rarity pack's view.
    const LeaguesRewardView* GetRewardView(RewardType type) const;
    int GetTotalXpRequired() const { return Steps.empty() ? 0 : Steps.back()->TotalXpRequired; }

    // From the designer file; a missing or broken file is logged and gives the defaults.
    static LeaguesConfiguration Load();

    SD_JSON_RECORD(LeaguesConfiguration, Ranks, Rewards, RewardsView, XpRewards)
};

// Inside the namespace, where the name lookup of the enum tables finds it.
SD_ENUM(RewardType, None, Coins, Gems, CardPack, RarityCardPack)

}  // namespace Trevant::Features::Leagues
