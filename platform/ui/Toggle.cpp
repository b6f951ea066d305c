/*
 * Holds an on/off state, shows it through the alpha of a graphic and keeps it in step with an
 * optional group. Clicks and SetIsOn both end in Set, which asks the group's rule first, stores
 * the state, has the group turn the others off, and then notifies. The toggle is registered with
 * its group while enabled.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace engine::ui {

// The group ref is copied without registering; the copy joins in its own OnEnable. Listeners are
// not copied.
Toggle::Toggle(const Toggle& other)
    : Selectable(other), isOn_(other.isOn_), graphic_(other.graphic_), group_(other.group_) {}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = Ref<Graphic>(graphic);
    ApplyGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = Ref<ToggleGroup>(group);
    // A toggle that is not active only remembers the group, and OnEnable registers it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    ToggleGroup* group = group_.get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on stays on unless the group allows all off.
        if (!value && !group->allowSwitchOff()) {
            bool anotherOn = false;
            for (Toggle* t : group->ActiveToggles()) anotherOn = anotherOn || t != this;
            // A refused switch-off leaves the state as it was and raises no event.
            if (!anotherOn) return;
        }
    }
    // Stored before the group is told, so listeners of the toggles being turned off already see
    // this one on. Their events come before this one's.
    isOn_ = value;
    if (value && group && group->isActiveAndEnabled() && isActiveAndEnabled()) group->NotifyToggleOn(*this, sendCallback);
    ApplyGraphic();
    if (sendCallback) onValueChanged.Raise(isOn_);
}

void Toggle::ApplyGraphic() {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.get()) {
        group->RegisterToggle(*this);
        // A toggle enabled while on takes over from whichever was on in the group.
        if (isOn_) group->NotifyToggleOn(*this);
    }
    ApplyGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* group = group_.get()) group->UnregisterToggle(*this);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.get()) group->UnregisterToggle(*this);
}

}  // namespace engine::ui
