/*
 * Keeps one flag and mirrors it onto two objects; Init and Start both refresh, so they may run in
 * either order, and Init does not invoke the callback.
 */
#include "core/components/SettingsToggle.h"

#include <utility>

namespace Game {

void SettingsToggle::Start() {
    if (button) button->onClick.Add(this, &SettingsToggle::Toggle);
    Refresh();
}

void SettingsToggle::Init(bool isOn, std::function<void()> toggleCallback) {
    _isOn = isOn;
    _toggleCallback = std::move(toggleCallback);
    Refresh();
}

void SettingsToggle::Toggle() {
    _isOn = !_isOn;
    if (_toggleCallback) _toggleCallback();
    Refresh();
}

void SettingsToggle::Refresh() {
    if (on) on->SetActive(_isOn);
    if (off) off->SetActive(!_isOn);
}

}  // namespace Game
