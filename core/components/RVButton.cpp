/*
 * Drives a rewarded-video button from availability events. Start picks one of two sources: with
 * skip-its enabled it listens to the wallet and to a combined availability subscription, otherwise
 * to the video kit's load event. Both lead to Apply, which stores the flag, sets interactability,
 * alpha and icon, and starts the Spin routine when nothing is available. Spin polls that same flag
 * each frame and ends itself once it turns true, so Apply has no routine to stop.
 */
#include "core/components/RVButton.h"

#include <cmath>

#include "core/currency/CurrencyManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/startup/ABTestLoader.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Graphic.h"
#include "ui/UIManager.h"

namespace Trevant::Common::Utils {

namespace {

int SkipItsBalance() {
    const auto* wallet = CurrencyManager::Instance();
    return wallet ? wallet->GetBalance(CurrencyType::SkipIts) : 0;
}

}  // namespace

void RVButton::Awake() {
    _button = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
    // Read before the first spin, since RestoreIcon returns the icon to this angle.
    if (const engine::ui::Image* icon = _rvImage.get()) _defaultIconRotation = icon->transform().localEulerAngles();
}

void RVButton::Start() {
    // The callbacks hold a Ref and look the button up when they fire, so a call finding no button
    // does nothing.
    const engine::Ref<RVButton> self(this);
    if (SkipItsManager::IsSkipItsEnabled()) {
        if (auto* wallet = CurrencyManager::Instance())
            _wallet.value = wallet->CurrencyBalanceChanged.Subscribe([self](CurrencyType type, int, engine::Transform*) {
                // Spending the last skip-it leaves just the video to decide availability; other
                // balance changes are ignored here.
                if (type == CurrencyType::SkipIts && SkipItsBalance() == 0)
                    if (RVButton* button = self.get()) button->Apply(KelmorTarvo::IsRewardedVideoAvailable());
            });
        SkipItsManager::SubscribeOnRewardedVideoOrSkipItsAvailable(_availability.value, [self](bool available) {
            if (RVButton* button = self.get()) button->Apply(available || KelmorTarvo::IsRewardedVideoAvailable());
        });
        Apply(SkipItsManager::IsRewardedVideoOrSkipItsAvailable());
    } else {
        Apply(KelmorTarvo::IsRewardedVideoAvailable());
        _kitToken.value = KelmorTarvo::SubscribeOnRewardedVideoLoaded([self](bool loaded) {
            if (RVButton* button = self.get()) button->Apply(loaded);
        });
        _listensToKit = true;
    }
}

void RVButton::OnEnable() {
    if (!_placementId.empty() && *ABTestLoader::IsLoadingComplete) KelmorTarvo::OnRewardedVideoButtonShown(_placementId);
}

void RVButton::OnDestroy() {
    _wallet.value = {};
    _availability.value.Reset();
    // The token is set only in the branch of Start that listens to the kit, so the flag keeps a
    // token that was never obtained from being removed.
    if (_listensToKit) KelmorTarvo::UnSubscribeOnRewardedVideoLoaded(_kitToken.value);
    _listensToKit = false;
}

void RVButton::Apply(bool available) {
    _isRVLoadedOrSkipItsAvailable = available;
    if (engine::ui::Button* button = _button.get()) {
        button->SetInteractable(available);
        for (engine::ui::Graphic* graphic : button->gameObject().GetComponentsInChildren<engine::ui::Graphic>(true))
            graphic->SetAlpha(available ? 1.0f : GreyedAlpha);
    }
    engine::ui::Image* icon = _rvImage.get();
    if (available) {
        if (icon) icon->SetSprite(SkipItsBalance() > 0 ? _skipItIcon : _rvIcon);
        RestoreIcon();
        return;
    }
    if (icon) icon->SetSprite(_loadingIcon);
    // Hosted on the screen manager so it keeps turning while this button's object is inactive.
    auto* host = static_cast<engine::Component*>(Trevant::UISystem::UIManager::Instance());
    // The button itself hosts the routine when there is no active screen manager; an inactive host
    // gets no routine.
    if (!host || !host->isActiveAndEnabled()) host = this;
    if (host->gameObject().activeInHierarchy()) host->StartRoutine(Spin(engine::Ref<RVButton>(this)));
}

void RVButton::RestoreIcon() {
    if (engine::ui::Image* icon = _rvImage.get()) icon->transform().SetLocalEulerAngles(_defaultIconRotation);
}

engine::Routine RVButton::Spin(engine::Ref<RVButton> button) {
    float t = 0.0f;
    while (true) {
        co_await engine::NextFrame{};
        RVButton* self = button.get();
        if (!self) co_return;
        if (self->_isRVLoadedOrSkipItsAvailable) {
            self->RestoreIcon();
            co_return;
        }
        t = std::fmod(t + engine::Time::deltaTime(), 1.0f);
        // Turns in steps rather than smoothly: t = 0.3 gives floor(3.6) = 3 and an angle of -90
        // degrees.
        if (engine::ui::Image* icon = self->_rvImage.get())
            icon->transform().SetLocalEulerAngles({0.0f, 0.0f, -SpinnerStep * std::floor(12.0f * t)});
    }
}

}  // namespace Trevant::Common::Utils
