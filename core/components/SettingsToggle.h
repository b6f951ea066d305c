#pragma once

#include <functional>

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"

namespace Game {

// The on/off toggle of the settings popup: a button that flips the state, and one object shown per
// state. The callback runs after the flip and reads the new state through IsOn().
class SettingsToggle : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::GameObject> on;
    engine::Ref<engine::GameObject> off;

    void Init(bool isOn, std::function<void()> toggleCallback);
    void Toggle();
    bool IsOn() const { return _isOn; }

protected:
    void Start() override;

private:
    void Refresh();

    bool _isOn = false;
    std::function<void()> _toggleCallback;
};

}  // namespace Game
