#pragma once

#include <string>
#include <vector>

#include "modes/LeaguesBackgroundView.h"
#include "modes/LeaguesConfiguration.h"
#include "modes/LeaguesProgressView.h"
#include "modes/LeaguesTowerBuilder.h"
#include "modes/PlayerAvatarView.h"
#include "modes/ScrollCamera.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace Trevant::Features::Leagues {

// The leagues screen's scene: the tower of steps with its XP bar, badges, reward markers and the
// player's avatar, and the routines that play pending steps out (climb to each step, league-up
// popup, reward) and tour the ladder on the first visit.
class LeaguesSceneView : public engine::Component {
public:
    static constexpr float StepHeight = 28.0f;
    // Below this vertical distance the camera counts as on the player's progress.
    static constexpr float FocusDistance = 25.0f;
    static constexpr const char* AvatarLayer = "Camera3dToUI";

    engine::Ref<ScrollCamera> _scrollCamera;
    engine::Ref<LeaguesTowerBuilder> _towerBuilder;
    engine::Ref<LeaguesBackgroundView> _backgroundView;
    engine::Ref<LeaguesProgressView> _progressView;
    engine::Ref<PlayerAvatarView> _avatarView;

    // The configuration's ranks take the badges' percentages.
    void Build(LeaguesConfiguration& configuration);
    void Enable();
    void Disable();
    void StartStepCompletionSequence(const std::vector<StepPtr>& completedSteps);
    void UpdateProgress();
    void ResetRewardViews();
    void ReFocusCamera(bool instant);
    void ShowFirstTimeUserExperience();

    // The bar's fill (share of the ladder) and the XP its marker shows.
    float Progress() const { return _progress; }
    const std::string& XpLabel() const { return _xpLabel; }
    float TowerHeight() const { return _height; }
    bool IsEnabled() const { return _enabled; }
    bool IsSequenceRunning() const { return _routine.IsRunning() || _tour.IsRunning(); }
    void SetProgress(float progress, int xp);
    // The top of the bar's filled part.
    engine::Vector3 GetProgressPosition() const;
    // 0 on the progress, -1 when it is above the camera, 1 when below.
    int GetCameraFocusStatus() const;
    static void SetLayerRecursively(engine::GameObject& object, int newLayer);

private:
    engine::Routine StepCompletionSequence(std::vector<StepPtr> steps);
    engine::Routine ShowProgressSequence(float from, float to, int xp);
    engine::Routine FirstTimeSequence();
    void SetInputEnabled(bool enabled);
    void ShowAvatar();
    LeaguesPlayerProgressView* PlayerMarker() const;

    LeaguesConfiguration* _configuration = nullptr;
    float _height = 0.0f;
    float _progress = 0.0f;
    std::string _xpLabel;
    bool _enabled = false;
    bool _routineHeld = false;
    engine::RoutineHandle _routine;
    engine::RoutineHandle _tour;
};

}  // namespace Trevant::Features::Leagues
