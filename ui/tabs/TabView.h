#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Toggle.h"

namespace Trevant::Common::View {

// One toggle button of an in-screen tab bar: grows its view and shows its selection while
// active, and shows a notification dot only while inactive.
class TabView : public engine::Component {
public:
    bool isActive = false;
    bool isNotificationActive = false;
    float scaleTime = 0.2f;
    float maxScale = 1.1f;
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::GameObject> selection;
    // May be none.
    engine::Ref<engine::GameObject> notification;
    // The toggle's value changes, raised after the tab has followed them.
    engine::Event<TabView*, bool> ToggleChanged;

    // The button's toggle (fetched from the tab's own object).
    engine::ui::Toggle* Toggle();

    void SetNotificationActive(bool active);
    void UpdateNotification();
    void Activate();
    void Deactivate();

protected:
    void Awake() override;

private:
    void OnToggleValueChanged(bool value);

    engine::Ref<engine::ui::Toggle> toggle;
};

}  // namespace Trevant::Common::View
