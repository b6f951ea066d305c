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
class Button;
class Image;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::JurassicRace {

class JurassicRaceManager;

// The event's main-menu button: the player's wins out of the requirement and the time left;
// pressing it opens the event screen.
class JurassicRaceButtonView : public engine::Component {
public:
    static constexpr bool Duplicable = false;

    engine::Ref<engine::ui::Image> _progressFillBar;
    engine::Ref<engine::ui::TextLabel> _progressText;
    engine::Ref<engine::ui::TextLabel> _countDownText;
    engine::Ref<engine::Transform> _icon;
    Trevant::Common::Animation::IconAttentionLoop animation{1.2f, 1.0f, 2.0f, 10, 3.0f};
    engine::Ref<JurassicRaceManager> _jurassicRaceManager;
    engine::system::DateTime endDate;
    bool isInitialized = false;
    bool isEventEnded = false;

    void Show();
    void Hide();
    void UpdateView();
    void SetTimesUp();
    void Callback_OnButtonClicked();
    // A new activation shows the button again.
    void ResetForNewEvent();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    JurassicRaceManager* Manager() const;
    static engine::Routine CountDownRoutine(engine::Ref<JurassicRaceButtonView> button);
    void StopCountDown();

    engine::PerInstance<engine::RoutineHandle> _countDown;
    bool _listening = false;
};

}  // namespace Trevant::Features::JurassicRace
