#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class WeeklyEventManager;

namespace engine::ui {
class TextLabel;
}

// The main menu's weekend-event button: the player's place, the time left and a mark when a
// progressive reward waits. Shown only to a player enrolled in this weekend's event.
class WeeklyEventMainScreenButtonView : public engine::Component {
public:
    // The countdown is refreshed once every this many frames.
    static constexpr int RefreshFrames = 30;

    engine::Ref<engine::ui::TextLabel> timerText;
    engine::Ref<engine::ui::TextLabel> positionText;
    engine::Ref<engine::ui::TextLabel> positionSuffixText;
    engine::Ref<engine::GameObject> rewardNotification;
    engine::Ref<WeeklyEventManager> _weeklyEventManager;

    void UpdateVisuals();
    void OnClick();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Hide();
    void OnProgressUpdated(int points, int threshold);

    bool subscribed = false;
};
