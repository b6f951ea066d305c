#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "ui/views/UIPopup.h"

class BundleView;

// A bundle offered on its own: a copy of a shop bundle view in the popup's panel, with confetti;
// "no thanks" comes only after a few seconds. Its buy button does nothing of its own: the copied
// view buys.
class BundlePromptPopup : public Trevant::UISystem::UIPopup {
public:
    static constexpr float NoThanksDelaySeconds = 3.0f;

    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Button> noThanksButton;
    engine::Ref<engine::GameObject> fxConfettiTopObject;
    engine::Ref<engine::GameObject> fxConfettiBotObject;
    // The copy shown.
    engine::Ref<BundleView> _bundleView;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<BundlePromptPopup>(); }
    // Replaces the copy shown with a new copy of `bundleView` in the panel.
    void SetBundle(BundleView& bundleView);
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

protected:
    // The buttons are set by the scene after creation: wired on the first frame.
    void Start() override;

private:
    void Dismiss();

    engine::PerInstance<engine::Subscription> _noThanks;
    engine::tween::Tween _noThanksDelay;
};
