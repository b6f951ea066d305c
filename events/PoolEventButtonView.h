#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/system/DateTime.h"
#include "ui/animation/IconAttentionLoop.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features {

class PoolEventManager;

// A pool event's main-menu button: the player's progress out of the requirement and the time
// left; pressing it opens the event screen. The events' own buttons decide the end of the time.
class PoolEventButtonView : public engine::Component {
public:
    static constexpr bool Duplicable = false;

    engine::Ref<engine::ui::Image> _progressFillBar;
    engine::Ref<engine::ui::TextLabel> _progressText;
    engine::Ref<engine::ui::TextLabel> _countDownText;
    engine::Ref<engine::Transform> _icon;
    Trevant::Common::Animation::IconAttentionLoop animation;
    engine::system::DateTime endDate;
    bool isInitialized = false;
    bool isEventEnded = false;

    void Show();
    void Hide();
    void UpdateView();
    virtual void SetTimesUp() = 0;
    void Callback_OnButtonClicked();
    // A new activation shows the button again.
    void ResetForNewEvent();

    virtual PoolEventManager* Manager() const = 0;

protected:
    explicit PoolEventButtonView(Trevant::Common::Animation::IconAttentionLoop loop) : animation(loop) {}
    void Start() override;
    void OnDestroy() override;
    // One second of the countdown; false ends it.
    virtual bool CountDownStep();
    void ShowRemaining(const engine::system::TimeSpan& remaining);

private:
    static engine::Routine CountDownRoutine(engine::Ref<PoolEventButtonView> button);
    void StopCountDown();

    engine::PerInstance<engine::RoutineHandle> _countDown;
    bool _listening = false;
};

}  // namespace Trevant::Features
