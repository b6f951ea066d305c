/*
 * Hides a UI element when it is enabled and shows it again after a delay looked up by its id in
 * the feature configuration. OnEnable starts a routine that calls Hide, waits and calls Show;
 * without a configured delay nothing is touched.
 */
#include "ui/DelayedUiElement.h"

#include "core/features/FeatureManager.h"
#include "platform/ui/UiTweens.h"
#include "ui/records/DelayedUiElementsConfig.h"

namespace UI {

const DelayedUiElementsConfig& DelayedUiElement::Config() {
    return FeatureManager::Configuration().DelayedUiElementsConfig.Config();
}

bool DelayedUiElement::HasDelay() const {
    const DelayedUiElementsConfig& config = Config();
    return config.IsEnabled && config.IdToDelayMap().contains(_id);
}

float DelayedUiElement::GetDelay() const {
    const auto& map = Config().IdToDelayMap();
    const auto it = map.find(_id);
    return it == map.end() ? 0.0f : it->second;
}

void DelayedUiElement::OnEnable() {
    if (HasDelay()) StartRoutine(HideForDelay(GetDelay()));
}

engine::Routine DelayedUiElement::HideForDelay(float delay) {
    Hide();
    co_await engine::WaitForSeconds(delay);
    Show();
}

void DelayedUiElement::Hide() {
    // The container and the group are both optional, so each is checked on its own.
    if (engine::GameObject* container = _container.get()) container->SetActive(false);
    if (engine::ui::CanvasGroup* group = _canvasGroup.get()) group->SetAlpha(0.0f);
}

void DelayedUiElement::Show() {
    if (engine::GameObject* container = _container.get()) container->SetActive(true);
    if (!_isAnimated) return;
    if (engine::ui::CanvasGroup* group = _canvasGroup.get()) {
        // Starts the fade from zero even when Show is called without a Hide before it.
        group->SetAlpha(0.0f);
        engine::ui::TweenFade(*group, 1.0f, _animationDuration).SetEase(_animationEase);
    }
}

}  // namespace UI
