#pragma once

#include <memory>

#include "core/EventBus.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/transitions/UISidePopUpTransition.h"
#include "ui/views/UIView.h"

namespace engine::ui {
class RectTransform;
class TextLabel;
}  // namespace engine::ui

// The player's kill counter in the race HUD, sliding in from its side.
class KillCountPopUp : public Trevant::UISystem::UIView {
public:
    static constexpr float PunchDelay = 0.2f;

    engine::Ref<engine::ui::RectTransform> inPosition;
    engine::Ref<engine::ui::RectTransform> outPosition;
    engine::Ref<engine::ui::TextLabel> killCountText;
    std::shared_ptr<const Trevant::UISystem::Transitions::UISidePopUpTransitionParams> uISidePopUpTransitionParams;
    bool isEliminationRaceEnabled = false;
    bool isShowing = false;

    // Builds the transition and listens to the play button and the player's kills. Calling it
    // again replaces the handlers rather than adding more.
    void Init();
    void Show();
    void Hide();
    void ResetCount();
    void UpdateKillCount(int count, EventBus::Racer racer);

protected:
    void Start() override;

private:
    engine::PerInstance<engine::Subscription> _startButton;
    engine::PerInstance<engine::Subscription> _playerKill;
    engine::PerInstance<engine::tween::Sequence> _hideSequence;
};
