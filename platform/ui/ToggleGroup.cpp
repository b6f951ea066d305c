/*
 * Tracks its registered toggles through refs and turns the others off when one goes on.
 * Toggle::Set calls in here, and the group writes back to the toggles, so both loops that can run
 * listeners work on a copy of the list.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    // Refs to destroyed toggles are dropped here, and registering twice keeps the first position.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    for (const Ref<Toggle>& t : toggles_)
        if (t.get() == &toggle) return;
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // Listeners may register or unregister toggles, which would invalidate an iteration over
    // toggles_ itself.
    const std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const Ref<Toggle>& ref : snapshot) {
        Toggle* t = ref.get();
        if (!t || t == &toggle || !t->isOn()) continue;
        // Written directly instead of through Set, whose last-one-on rule does not apply here.
        t->isOn_ = false;
        t->ApplyGraphic();
        if (sendCallback) t->onValueChanged.Raise(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) on.push_back(t.get());
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) return t.get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff_;
    // Without this, Set would refuse to turn off the last toggle. The old setting returns after
    // the loop.
    allowSwitchOff_ = true;
    const std::vector<Ref<Toggle>> snapshot = toggles_;
    for (const Ref<Toggle>& t : snapshot) {
        if (!t) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = old;
}

}  // namespace engine::ui
