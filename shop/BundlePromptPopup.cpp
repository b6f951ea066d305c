#include "shop/BundlePromptPopup.h"

#include "platform/runtime/Object.h"
#include "platform/tween/Tweens.h"
#include "shop/BundleView.h"
#include "ui/UIManager.h"

void BundlePromptPopup::Start() {
    UIPopup::Start();
    if (engine::ui::Button* button = noThanksButton.get())
        _noThanks.value = button->onClick.Subscribe([this] { Dismiss(); });
}

void BundlePromptPopup::Dismiss() {
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->ClosePopup(this);
}

void BundlePromptPopup::SetBundle(BundleView& bundleView) {
    if (BundleView* shown = _bundleView.get()) engine::Object::Destroy(shown->gameObject());
    engine::ui::RectTransform* panel = Popup.get();
    _bundleView = engine::Object::Instantiate(bundleView, panel ? &panel->transform() : &transform());
}

void BundlePromptPopup::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIPopup::Open(useTransition, transitionParams);
    for (const auto& confetti : {fxConfettiTopObject, fxConfettiBotObject})
        if (engine::GameObject* o = confetti.get()) o->SetActive(true);
    engine::ui::Button* button = noThanksButton.get();
    if (!button) return;
    button->gameObject().SetActive(false);
    _noThanksDelay.Kill();
    engine::Ref<engine::GameObject> object(&button->gameObject());
    _noThanksDelay = engine::tween::DelayedCall(
        NoThanksDelaySeconds,
        [object] {
            if (engine::GameObject* o = object.get()) o->SetActive(true);
        },
        true);
}
