/*
 * Pays out the intro's free skip-its and runs its confetti. Bind wires the button from Awake or
 * Open, whichever first finds it, and a click leads to Collect, which credits the wallet, tells
 * the intro manager and starts the delayed close.
 */
#include "shop/SkipItsIntroPopup.h"

#include <string>

#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/Routine.h"
#include "shop/SkipItsIntroManager.h"

namespace {

int FreeQuantity() { return FeatureManager::Configuration().SkipIts.Config().IntroFreeQuantity; }

// Holds the object weakly over the wait, as it may be destroyed before the second is up.
engine::Routine ShowAfterOneSecond(engine::Ref<engine::GameObject> object) {
    co_await engine::WaitForSecondsRealtime(1.0f);
    if (engine::GameObject* target = object.get()) target->SetActive(true);
}

}  // namespace

void SkipItsIntroPopup::Awake() {
    UIPopup::Awake();
    Bind();
}

// Also on opening: a popup built in code gets its parts after its creation hook.
void SkipItsIntroPopup::Bind() {
    // A live subscription means an earlier call did the work. Subscribing again on each opening
    // would be redundant.
    if (_click.value) return;
    if (auto* button = getFreeSkipItButton.get()) {
        const engine::Ref<SkipItsIntroPopup> self(this);
        _click.value = button->onClick.Subscribe([self] {
            if (SkipItsIntroPopup* popup = self.get()) popup->Collect();
        });
    }
    if (auto* text = freeQuantityText.get()) text->SetText(std::to_string(FreeQuantity()));
}

void SkipItsIntroPopup::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIPopup::Open(useTransition, transitionParams);
    Bind();
    // Set here as well because Bind returns early once the button is bound and would leave the old
    // quantity in place.
    if (auto* text = freeQuantityText.get()) text->SetText(std::to_string(FreeQuantity()));
    if (auto* bottom = fxConfettiBotObject.get()) bottom->SetActive(true);
    if (fxConfettiTopObject) StartRoutine(ShowAfterOneSecond(fxConfettiTopObject));
}

void SkipItsIntroPopup::Collect() {
    // The popup stays up for 1.5 seconds after collecting, and a second tap in that time must not
    // credit the gift again.
    if (hasCollected) return;
    hasCollected = true;
    if (auto* wallet = CurrencyManager::Instance()) {
        engine::Transform* origin = getFreeSkipItButton ? &getFreeSkipItButton->transform() : nullptr;
        wallet->AddBalance(CurrencyType::SkipIts, FreeQuantity(), Tracking::TransactionPlacement::skipit_introduction,
                           origin);
    }
    if (auto* intro = SkipItsIntroManager::Instance()) intro->SetSkipItsIntroShown();
    StartRoutine(Close(CLOSE_DELAY_IN_SECONDS));
}
