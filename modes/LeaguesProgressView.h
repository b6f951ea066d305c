#pragma once

#include <vector>

#include "modes/LeaguesConfiguration.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::Leagues {

class LeaguesProgressView;
class LeaguesRankView;
class LeaguesTowerStep;

// A step's marker on the tower: its XP threshold and, on a reward step, the reward or its claimed look.
class LeaguesStepView : public engine::Component {
public:
    engine::Ref<engine::ui::TextLabel> _totalXpRequired;
    engine::Ref<engine::GameObject> _rewardContainer;
    engine::Ref<engine::GameObject> _rewardClaimedView;
    engine::Ref<engine::ui::TextLabel> _rewardValue;
    engine::Ref<engine::ui::Image> _rewardImage;

    void SetData(const StepPtr& step, const LeaguesConfiguration& configuration);
    // The claimed look, popping in.
    void SetCompleted();
    void ResetState();
    engine::Transform* GetRewardContainerTransform() const;
    const StepPtr& Data() const { return _data; }

private:
    void ShowClaimed(bool claimed);
    StepPtr _data;
};

// The player's XP marker riding on top of the bar, with the play button beside it.
class LeaguesPlayerProgressView : public engine::Component {
public:
    engine::Ref<engine::ui::TextLabel> _playerXp;
    engine::Ref<LeaguesProgressView> _targetProgress;
    engine::Ref<engine::ui::RectTransform> _playButtonContainer;

    void Initialize();
    void SetData(int xp);
    void ShowPlayButton(bool isForce);
    void HidePlayButton(bool isForce);
    void UpdatePosition();

protected:
    void Update() override { UpdatePosition(); }
};

// The XP bar up the tower, the step markers, the league badges and the reward models.
class LeaguesProgressView : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> _progressBarRect;
    // Filled vertically from the bottom.
    engine::Ref<engine::ui::Image> _progressBar;
    engine::Ref<LeaguesPlayerProgressView> _playerProgressView;
    engine::Ref<engine::Transform> _stepsContainer;
    engine::Ref<engine::Transform> _leaguesContainer;
    // Their roots hold a `LeaguesStepView` and a `LeaguesRankView`.
    engine::Template _stepTemplate;
    engine::Template _badgeTemplate;

    void Initialize(float height, LeaguesConfiguration& configuration,
                    const std::vector<engine::Ref<LeaguesTowerStep>>& towerSteps);
    // The bar at the ladder's state; the next league's badge shines.
    void UpdateTotalProgress();
    void SetProgress(float progress, int xp);
    // The top of the bar's filled part.
    engine::Vector3 GetProgressPosition() const;
    LeaguesStepView* GetRewardStepView(int index) const;
    void ResetRewardViews();
    LeaguesPlayerProgressView* PlayerProgressView() const { return _playerProgressView.get(); }

    const std::vector<engine::Ref<LeaguesStepView>>& StepViews() const { return _stepViews; }
    const std::vector<engine::Ref<LeaguesRankView>>& RankViews() const { return _rankViews; }
    const std::vector<engine::Ref<LeaguesStepView>>& RewardViews() const { return _rewardViews; }
    const std::vector<engine::Ref<engine::GameObject>>& RewardModels() const { return _rewardModels; }
    float Fill() const;

private:
    void Clear();

    LeaguesConfiguration* _configuration = nullptr;
    std::vector<engine::Ref<LeaguesTowerStep>> _steps;
    std::vector<engine::Ref<LeaguesStepView>> _stepViews;
    std::vector<engine::Ref<LeaguesRankView>> _rankViews;
    std::vector<engine::Ref<LeaguesStepView>> _rewardViews;
    std::vector<engine::Ref<engine::GameObject>> _rewardModels;
};

}  // namespace Trevant::Features::Leagues
