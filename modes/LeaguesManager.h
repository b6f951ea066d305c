#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "core/currency/CurrencyType.h"
#include "core/currency/TransactionPlacement.h"
#include "core/prefs/PlayerPrefsBool.h"
#include "core/prefs/PlayerPrefsInt.h"
#include "core/prefs/PlayerPrefsString.h"
#include "modes/LeaguesConfiguration.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"

namespace engine {
class Transform;
}

namespace Trevant::Features::Leagues {

class LeaguesSceneView;

// The league ladder: the player's league and step follow from the XP balance; steps reached but not
// yet shown are pending until the leagues screen plays them out.
class LeaguesManager : public SingletonMB<LeaguesManager> {
public:
    static constexpr const char* DefaultRankId = "rank_0";
    static constexpr int DefaultStepIndex = 0;
    static constexpr const char* CurrentRankKey = "Trevant.Features.Leagues.CurrentRank";
    static constexpr const char* CurrentStepKey = "Trevant.Features.Leagues.CurrentStep";
    static constexpr const char* FirstTimeKey = "Trevant.Features.Leagues.IsFirstTimeUserExperienceComplete";

    // Set before the start callback; a manager without one loads the designer file.
    std::shared_ptr<LeaguesConfiguration> configuration;
    engine::Ref<LeaguesSceneView> sceneView;

    // (onXpBalanceChanged) after every recomputation.
    engine::Event<bool> StateUpdated;

    LeaguesConfiguration& Configuration() { return *configuration; }
    const LeaguesConfiguration& Configuration() const { return *configuration; }
    LeaguesSceneView* SceneView() const { return sceneView.get(); }
    const std::vector<StepPtr>& Steps() const { return configuration->Steps; }

    const LeaguesRankData* CurrentRank() const;
    std::string CurrentRankId() const { return _currentRank.Value(); }
    StepPtr CurrentStep() const;
    int CurrentXpBalance() const;
    float CurrentStepProgress() const;
    float TotalProgress() const;
    bool IsFirstTimeUserExperienceComplete() const { return _firstTimeComplete.Value(); }

    const std::vector<StepPtr>& CompletedSteps() const { return _completedSteps; }
    bool IsPendingCompletedSteps() const { return !_completedSteps.empty(); }
    bool IsPendingCompletedRank() const;
    bool IsPendingCompletedReward() const;

    void Initialize();
    void ValidateCurrentRank();
    void CheckStepsCompletion();
    void UpdateState(bool onXpBalanceChanged);
    void OnCurrencyBalanceChanged(CurrencyType type, int quantity, engine::Transform* origin);

    // The one way into the leagues screen; `onFinish` runs when the player leaves it for good.
    void OpenLeaguesScreen(bool showLoadingView, const std::function<void()>& onFinish);
    // Marks a pending step as played out; anything else is ignored.
    void CompleteStep(const StepPtr& step);
    // Credits a reward step and only then marks it played out: coins and gems at once (then
    // `onPaid`), a card pack when its screen is left, after which the leagues screen reopens with
    // `onFinish`. A step without a payment is completed at once.
    void PayReward(const StepPtr& step, engine::Transform* origin, const std::function<void()>& onFinish,
                   const std::function<void()>& onPaid);

    void ShowScene();
    void ShowFirstTimeUserExperience();
    void HideScene();

    static std::string FormatXp(int xp);
    // The flow has unlocked the leagues: XP is granted and the widgets follow the ladder.
    static bool IsUnlocked();
    // Grants the experience of an event from the grant table, only while the flow has unlocked the
    // leagues; `origin` is where the XP icons fly from.
    static void GrantXp(int LeaguesXpRewardDefinition::*amount, Tracking::TransactionPlacement placement,
                        engine::Transform* origin);
    // The experience of a finish in the first three places (0-based `position`); others earn none.
    static void GrantPodiumXp(int position, engine::Transform* origin);
    void ResetProgress();

    float GetCurrentStepProgress(const StepPtr& step, const LeaguesRankData* rank, int playerXp) const;
    float GetTotalProgress(const StepPtr& step, int playerXp) const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    PlayerPrefsVars::PlayerPrefsString _currentRank{CurrentRankKey, DefaultRankId, true};
    PlayerPrefsVars::PlayerPrefsInt _currentStep{CurrentStepKey, DefaultStepIndex, true};
    PlayerPrefsVars::PlayerPrefsBool _firstTimeComplete{FirstTimeKey, false, true};
    std::vector<StepPtr> _completedSteps;
    engine::Subscription _balanceChanged;
};

}  // namespace Trevant::Features::Leagues
