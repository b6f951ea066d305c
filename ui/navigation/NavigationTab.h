#pragma once

#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/Toggle.h"

namespace Trevant::UISystem::Navigation {

// One tab button of the navigation bar: its icon grows and its title shows while active, its
// notification dot shows only while inactive, and a locked tab cannot be pressed.
class NavigationTab : public engine::Component {
public:
    // The running icon animation.
    engine::tween::Sequence sequence;
    bool isNotificationActive = false;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Image> notification;
    engine::Ref<engine::ui::TextLabel> title;
    engine::Ref<engine::GameObject> unlockedState;
    engine::Ref<engine::GameObject> lockedState;
    // May be none.
    engine::Ref<engine::GameObject> activeState;
    // The toggle's value changes, raised after the tab has followed them.
    engine::Event<NavigationTab*, bool> ToggleChanged;

    bool isActive() const { return _isActive; }
    bool isUnlocked() const { return _isUnlocked; }
    // The button's toggle, fetched from the tab's own object.
    engine::ui::Toggle* toggle();
    engine::ui::RectTransform* rectTransform() const { return _rectTransform.get(); }

    void Initialize(std::string_view tabName, bool isUnlocked);
    void SetTabActive(bool active);
    void SetNotificationActive(bool active);
    void SetUnlockedState(bool isUnlocked);
    void UpdateNotification();

protected:
    void Awake() override;

private:
    void OnToggleValueChanged(bool value);
    void PlayActiveAnimation();
    void PlayInactiveAnimation();
    void KillIconAnimation();

    bool _isActive = false;
    bool _isUnlocked = false;
    engine::Ref<engine::ui::Toggle> _toggle;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
};

}  // namespace Trevant::UISystem::Navigation
