#pragma once

#include <string>
#include <vector>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/system/DateTime.h"
#include "ui/views/UIScreen.h"

namespace engine::ui {
class Button;
class TextLabel;
}  // namespace engine::ui

namespace engine::render {
class ParticleSystem;
}

namespace Trevant::Features::CollectToWinEvent {
class EventPoolRowView;
}

namespace Trevant::Features::JurassicRace {

class JurassicRaceManager;

// The event screen: the pool of participants with their bars, the reward medals on the rows of
// their places, the countdown, the play and back buttons, and the won or failed finish.
class JurassicRaceScreen : public Trevant::UISystem::UIScreen {
public:
    static constexpr bool Duplicable = false;

    engine::Ref<engine::ui::Button> _backButton;
    engine::Ref<engine::ui::Button> _playButton;
    engine::Ref<engine::ui::TextLabel> _countDownText;
    // Both hold a format text with {0} = the wins required until Initialize fills them in.
    engine::Ref<engine::ui::TextLabel> _descriptionText;
    engine::Ref<engine::ui::TextLabel> _winRequirementText;
    // Index = participant id.
    std::vector<engine::Ref<CollectToWinEvent::EventPoolRowView>> _JurassicRacePoolRowViews;
    engine::Ref<engine::render::ParticleSystem> _confetti;
    float _updatePlayersPositionDelay = 1.0f;
    engine::Ref<JurassicRaceManager> _jurassicRaceManager;
    engine::system::DateTime endDate;
    bool isFailed = false;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<JurassicRaceScreen>(); }
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

    void Initialize();
    void UpdatePoolRowViews();
    void UpdateRewardPositions();
    void SetRandomOpponentsLive();
    void SetTimesUpText();
    void SetFinishScreen(bool win);
    void SetFailScreen();
    void PlayConfetti();
    CollectToWinEvent::EventPoolRowView* GetPoolRowViewById(int playerId) const;
    // The row of the participant standing at `place` of `order`.
    CollectToWinEvent::EventPoolRowView* GetPoolOrderedRowViewById(const std::vector<int>& order, int place) const;
    void Callback_OnBackButtonClicked();
    void Callback_OnPlayButtonClicked();
    bool IsCountingDown() const { return _countDown.value.IsRunning(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    JurassicRaceManager* Manager() const;
    static engine::Routine CountDownRoutine(engine::Ref<JurassicRaceScreen> screen);
    void StopCountDown();

    std::string _descriptionFormat;
    std::string _winRequirementFormat;
    engine::PerInstance<engine::RoutineHandle> _countDown;
    bool _attached = false;
};

}  // namespace Trevant::Features::JurassicRace
