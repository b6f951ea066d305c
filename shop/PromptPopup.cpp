/*
 * Opens an offer with its confetti and holds back the "no thanks" button for NoThanksDelaySeconds.
 * Open restarts that delay on each call, while Start wires the button to Dismiss, which closes the
 * popup through the UIManager.
 */
#include "shop/PromptPopup.h"

#include "platform/tween/Tweens.h"
#include "ui/UIManager.h"

void PromptPopup::Start() {
    UIPopup::Start();
    if (engine::ui::Button* button = noThanksButton.get())
        _noThanks.value = button->onClick.Subscribe([this] { Dismiss(); });
}

void PromptPopup::Dismiss() {
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->ClosePopup(this);
}

void PromptPopup::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIPopup::Open(useTransition, transitionParams);
    for (const auto& confetti : {fxConfettiTopObject, fxConfettiBotObject})
        if (engine::GameObject* o = confetti.get()) o->SetActive(true);
    engine::ui::Button* button = noThanksButton.get();
    if (!button) return;
    button->gameObject().SetActive(false);
    // Reopening within the delay would otherwise let the earlier call reveal the button ahead of
    // time.
    _noThanksDelay.Kill();
    engine::Ref<engine::GameObject> object(&button->gameObject());
    _noThanksDelay = engine::tween::DelayedCall(
        NoThanksDelaySeconds,
        [object] {
            if (engine::GameObject* o = object.get()) o->SetActive(true);
        },
        true);
}
