#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "ui/views/UIPopup.h"

// An offer popup over the menu: confetti on opening, and "no thanks" (which closes it) only after
// a few seconds, so the offer is seen first.
class PromptPopup : public Trevant::UISystem::UIPopup {
public:
    static constexpr float NoThanksDelaySeconds = 3.0f;

    engine::Ref<engine::ui::Button> noThanksButton;
    engine::Ref<engine::GameObject> fxConfettiTopObject;
    engine::Ref<engine::GameObject> fxConfettiBotObject;

    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

protected:
    // The buttons are set by the scene after creation: wired on the first frame.
    void Start() override;

private:
    void Dismiss();

    engine::PerInstance<engine::Subscription> _noThanks;
    engine::tween::Tween _noThanksDelay;
};
