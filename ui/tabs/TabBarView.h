#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/tabs/TabView.h"

namespace Trevant::Common::View {

// A tab and the panel it shows (the panel may be none).
struct TabBarSet {
    engine::Ref<TabView> Tab;
    engine::Ref<engine::ui::CanvasGroup> Target;
};

// The tab bar inside a screen or popup: one tab active at a time; activating one hides every
// other panel at once, fades its own panel in and pops it to full size, and reports its index.
class TabBarView : public engine::Component {
public:
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    engine::Ref<TabView> activeTab;
    std::vector<TabBarSet> tabBarSets;
    engine::Event<int> OnTabActivated;

    // -1 when no tab is active.
    int GetActiveTabIndex() const;
    // None when out of range.
    TabView* GetTab(int tabIndex) const;
    // Switches that tab's toggle on; out-of-range indices are ignored.
    void SetActiveTab(int tabIndex);
    void SetNotificationActive(int index, bool value);

protected:
    void Start() override;

private:
    int IndexOf(const TabView* tab) const;
    void OnToggleValueChanged(TabView* tab, bool value);
    void DeactivateTab(TabView* tab);
    void ActivateTab(TabView* tab);
};

}  // namespace Trevant::Common::View
