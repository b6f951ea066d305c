#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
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

namespace Trevant::Features {

namespace CollectToWinEvent {
class EventPoolRowView;
}
class PoolEventManager;

// The screen of a pool event: the participants with their bars, the reward medals on the rows of
// their places, the countdown, the back button, and the won or failed finish. The events' own
// screens name their manager and what differs between them.
class PoolEventScreen : public Trevant::UISystem::UIScreen {
public:
    static constexpr bool Duplicable = false;

    engine::Ref<engine::ui::Button> _backButton;
    engine::Ref<engine::ui::TextLabel> _countDownText;
    // Both hold a format text with {0} = the requirement until Initialize fills them in.
    engine::Ref<engine::ui::TextLabel> _descriptionText;
    engine::Ref<engine::ui::TextLabel> _winRequirementText;
    // Index = participant id.
    std::vector<engine::Ref<CollectToWinEvent::EventPoolRowView>> _poolRowViews;
    engine::Ref<engine::render::ParticleSystem> _confetti;
    float _updatePlayersPositionDelay = 1.0f;
    engine::system::DateTime endDate;
    bool isFailed = false;

    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

    void Initialize();
    void UpdatePoolRowViews();
    void UpdateRewardPositions();
    void SetRandomOpponentsLive();
    void SetFinishScreen(bool win);
    void SetFailScreen();
    void PlayConfetti();
    CollectToWinEvent::EventPoolRowView* GetPoolRowViewById(int playerId) const;
    // The row of the participant standing at `place` of `order`.
    CollectToWinEvent::EventPoolRowView* GetPoolOrderedRowViewById(const std::vector<int>& order, int place) const;
    virtual void Callback_OnBackButtonClicked();
    bool IsCountingDown() const { return _countDown.value.IsRunning(); }

    virtual PoolEventManager* Manager() const = 0;

protected:
    void Awake() override;
    void OnDestroy() override;

    // Right after the navigation bar hides on opening.
    virtual void OnOpening() {}
    // The countdown label once the time is up, on an opening of an event that is not running.
    virtual void ShowEndedCountDown() = 0;
    // The countdown has run out while the screen is open.
    virtual void OnCountDownEnded() = 0;
    // The pick-up icon shown on the rows; null for none.
    virtual std::shared_ptr<engine::render::Sprite> RowProgressIcon() const { return nullptr; }
    // What the won finish hides.
    virtual void HideForWin() = 0;
    // The opponents the failed finish raises to the requirement.
    virtual void RaiseOpponentsOnFail() = 0;
    // What the failed finish hides or shows besides the countdown.
    virtual void DressFailScreen() {}
    static void SetActive(engine::Component* component, bool active);

private:
    static engine::Routine CountDownRoutine(engine::Ref<PoolEventScreen> screen);
    void StopCountDown();

    std::string _descriptionFormat;
    std::string _winRequirementFormat;
    engine::PerInstance<engine::RoutineHandle> _countDown;
    bool _attached = false;
};

}  // namespace Trevant::Features
