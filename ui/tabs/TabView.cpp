/*
 * Follows the toggle on its own object: each change updates the selection, the view's scale and
 * the dot, and is then passed on through ToggleChanged.
 */
#include "ui/tabs/TabView.h"

#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Trevant::Common::View {

engine::ui::Toggle* TabView::Toggle() {
    // Fetched on first use, so it works whether Awake or the tab bar asks first.
    if (!toggle) toggle = GetComponent<engine::ui::Toggle>();
    return toggle.get();
}

void TabView::Awake() {
    if (engine::ui::Toggle* t = Toggle()) t->onValueChanged.Add(this, &TabView::OnToggleValueChanged);
    UpdateNotification();
    if (selection) selection->SetActive(false);
}

void TabView::OnToggleValueChanged(bool value) {
    isActive = value;
    if (value) {
        Activate();
    } else {
        Deactivate();
    }
    UpdateNotification();
    ToggleChanged.Raise(this, value);
}

void TabView::SetNotificationActive(bool active) {
    isNotificationActive = active;
    UpdateNotification();
}

void TabView::UpdateNotification() {
    // The request outlives the hiding: a dot set while the tab is active appears once the tab goes
    // off.
    if (notification) notification->SetActive(isNotificationActive && !isActive);
}

void TabView::Activate() {
    if (selection) selection->SetActive(true);
    if (!view) return;
    // Ends a scale tween still running from a quick switch, which would compete for the same
    // scale.
    engine::tween::Kill(view->transform());
    engine::tween::Scale(view->transform(), maxScale, scaleTime);
}

void TabView::Deactivate() {
    if (selection) selection->SetActive(false);
    if (!view) return;
    engine::tween::Kill(view->transform());
    engine::tween::Scale(view->transform(), 1.0f, scaleTime);
}

}  // namespace Trevant::Common::View
