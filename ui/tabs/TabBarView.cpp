/*
 * Turns toggle changes into panel switches. Start groups the toggles, subscribes to the tabs and
 * then switches the first one on. From there a change passes through TabView to
 * OnToggleValueChanged, which hides the other panels, shows the tab's own and raises
 * OnTabActivated. SetActiveTab only moves the toggle, so it takes the same path.
 */
#include "ui/tabs/TabBarView.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "ui/UIManager.h"

namespace Trevant::Common::View {
namespace {

// One frame later, when the panel still exists: pop it from 0.8 to full size.
engine::Routine PopPanel(engine::Ref<engine::ui::CanvasGroup> panel) {
    co_await engine::NextFrame{};
    // The panel may be destroyed during the wait. Its Ref is a by-value parameter, so the
    // coroutine keeps its own copy across the suspension.
    if (!panel) co_return;
    engine::Transform& t = panel->transform();
    t.SetLocalScale(engine::Vector3(0.8f));
    engine::tween::Scale(t, 1.0f, 0.15f).SetEase(engine::tween::Ease::OutSine);
}

}  // namespace

void TabBarView::Start() {
    toggleGroup = GetComponent<engine::ui::ToggleGroup>();
    for (const TabBarSet& set : tabBarSets) {
        TabView* tab = set.Tab.get();
        engine::ui::Toggle* toggle = tab ? tab->Toggle() : nullptr;
        if (!toggle) continue;
        if (!toggle->group()) toggle->SetGroup(toggleGroup.get());
        tab->ToggleChanged.Add(this, &TabBarView::OnToggleValueChanged);
    }
    // Has to follow the subscriptions above, or this first activation would go unheard.
    if (!tabBarSets.empty() && tabBarSets.front().Tab) {
        if (engine::ui::Toggle* first = tabBarSets.front().Tab->Toggle()) first->SetIsOn(true);
    }
}

int TabBarView::IndexOf(const TabView* tab) const {
    for (std::size_t i = 0; i < tabBarSets.size(); ++i) {
        // Without the null test, an empty activeTab would match a set whose Tab is empty too.
        if (tab && tabBarSets[i].Tab.get() == tab) return static_cast<int>(i);
    }
    return -1;
}

int TabBarView::GetActiveTabIndex() const { return IndexOf(activeTab.get()); }

TabView* TabBarView::GetTab(int tabIndex) const {
    // Negative indices, such as the -1 of GetActiveTabIndex, must be caught before the cast to
    // size_t makes them huge.
    if (tabIndex < 0 || tabIndex >= static_cast<int>(tabBarSets.size())) return nullptr;
    return tabBarSets[static_cast<std::size_t>(tabIndex)].Tab.get();
}

void TabBarView::SetActiveTab(int tabIndex) {
    TabView* tab = GetTab(tabIndex);
    if (engine::ui::Toggle* toggle = tab ? tab->Toggle() : nullptr) toggle->SetIsOn(true);
}

void TabBarView::SetNotificationActive(int index, bool value) {
    if (TabView* tab = GetTab(index)) tab->SetNotificationActive(value);
}

void TabBarView::OnToggleValueChanged(TabView* tab, bool value) {
    // Switching off changes nothing here: the old panel stays, and activeTab keeps its value,
    // until another tab comes on. A repeated "on" for the active tab is dropped, so its panel does
    // not fade in again.
    if (!value || tab == activeTab.get()) return;
    for (const TabBarSet& set : tabBarSets) {
        if (set.Tab && set.Tab.get() != tab) DeactivateTab(set.Tab.get());
    }
    ActivateTab(tab);
}

void TabBarView::DeactivateTab(TabView* tab) {
    const int index = IndexOf(tab);
    if (index < 0) return;
    engine::ui::CanvasGroup* panel = tabBarSets[static_cast<std::size_t>(index)].Target.get();
    if (!panel) return;
    // A fade-in still running would raise the alpha again after it is set to 0.
    engine::tween::Kill(*panel);
    panel->SetAlpha(0.0f);
    panel->SetInteractable(false);
    panel->SetBlocksRaycasts(false);
    panel->gameObject().SetActive(false);
}

void TabBarView::ActivateTab(TabView* tab) {
    activeTab = tab;
    const int index = IndexOf(tab);
    if (index < 0) return;
    if (engine::ui::CanvasGroup* panel = tabBarSets[static_cast<std::size_t>(index)].Target.get()) {
        engine::tween::Kill(*panel);
        panel->SetAlpha(0.0f);
        panel->SetInteractable(true);
        panel->SetBlocksRaycasts(true);
        panel->gameObject().SetActive(true);
        engine::ui::TweenFade(*panel, 1.0f, 0.15f).SetEase(engine::tween::Ease::InSine);
        // On the screen manager's object: the pop must not depend on this bar being active.
        engine::Component* host = UISystem::UIManager::Instance();
        if (!host) host = this;
        host->StartRoutine(PopPanel(engine::Ref<engine::ui::CanvasGroup>(panel)));
    }
    // Raised last, so listeners find activeTab set and the panel active; a tab without a panel is
    // reported too.
    OnTabActivated.Raise(index);
}

}  // namespace Trevant::Common::View
