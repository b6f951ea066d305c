/*
 * Keeps a tab's look in step with its toggle. A value change reaches OnToggleValueChanged, which
 * calls SetTabActive to play the matching animation and refresh the notification dot, then raises
 * ToggleChanged for listeners. The dot depends on both the notification flag and the active state,
 * so each change to either goes through UpdateNotification.
 */
#include "ui/navigation/NavigationTab.h"

#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Trevant::UISystem::Navigation {

engine::ui::Toggle* NavigationTab::toggle() {
    if (!_toggle) _toggle = GetComponent<engine::ui::Toggle>();
    return _toggle.get();
}

void NavigationTab::Awake() {
    if (engine::ui::Toggle* t = toggle()) t->onValueChanged.Add(this, &NavigationTab::OnToggleValueChanged);
    _rectTransform = GetComponent<engine::ui::RectTransform>();
    SetTabActive(false);
    isNotificationActive = false;
    UpdateNotification();
    // Needed because SetTabActive(false) returns early on a tab that is already inactive and so
    // never reaches the code that hides the title.
    if (title) title->gameObject().SetActive(false);
}

void NavigationTab::OnToggleValueChanged(bool value) {
    SetTabActive(value);
    ToggleChanged.Raise(this, value);
}

void NavigationTab::Initialize(std::string_view tabName, bool isUnlocked) {
    if (title) title->SetText(tabName);
    UpdateNotification();
    SetUnlockedState(isUnlocked);
}

// Repeating the current state does nothing, so a running animation is not restarted. A direct call
// neither changes the toggle's value nor raises ToggleChanged.
void NavigationTab::SetTabActive(bool active) {
    if (_isActive == active) return;
    _isActive = active;
    if (active) {
        PlayActiveAnimation();
    } else {
        PlayInactiveAnimation();
    }
    UpdateNotification();
}

void NavigationTab::KillIconAnimation() {
    sequence.Kill();
    sequence = {};
    // The shrink in PlayInactiveAnimation is a plain tween outside `sequence`, so the icon's own
    // tweens must be killed as well.
    if (image) engine::tween::Kill(image->transform());
}

void NavigationTab::PlayActiveAnimation() {
    KillIconAnimation();
    if (image) {
        engine::Transform& icon = image->transform();
        sequence = engine::tween::Sequence::Create();
        // The icon dips to 0.9, then grows to 1.25, overshooting slightly before it settles: 0.4
        // seconds in all.
        sequence.Append(engine::tween::Scale(icon, 0.9f, 0.15f).SetEase(engine::tween::Ease::OutSine));
        sequence.Append(engine::tween::Scale(icon, 1.25f, 0.25f).SetEase(engine::tween::Ease::OutBack));
        sequence.SetTarget(icon);
    }
    if (title) {
        engine::Transform& label = title->transform();
        engine::tween::Kill(label);
        title->gameObject().SetActive(true);
        label.SetLocalScale(engine::Vector3(0.5f));
        engine::tween::Scale(label, 1.0f, 0.15f);
    }
    if (activeState) activeState->SetActive(true);
}

void NavigationTab::PlayInactiveAnimation() {
    KillIconAnimation();
    if (image) engine::tween::Scale(image->transform(), 1.0f, 0.15f);
    if (title) {
        engine::tween::Kill(title->transform());
        title->gameObject().SetActive(false);
    }
    if (activeState) activeState->SetActive(false);
}

void NavigationTab::SetNotificationActive(bool active) {
    isNotificationActive = active;
    UpdateNotification();
}

void NavigationTab::UpdateNotification() {
    // The flag survives selection: a notified tab hides its dot while active and shows it again
    // once it is left.
    if (notification) notification->gameObject().SetActive(isNotificationActive && !_isActive);
}

void NavigationTab::SetUnlockedState(bool isUnlocked) {
    if (_isUnlocked == isUnlocked) return;
    _isUnlocked = isUnlocked;
    // Fetched again: the state may change before the tab's own creation hook ran.
    _toggle = GetComponent<engine::ui::Toggle>();
    if (_toggle) _toggle->SetInteractable(isUnlocked);
    if (unlockedState) unlockedState->SetActive(isUnlocked);
    if (lockedState) lockedState->SetActive(!isUnlocked);
}

}  // namespace Trevant::UISystem::Navigation
