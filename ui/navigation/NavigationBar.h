#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/TypeKey.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ToggleGroup.h"
#include "ui/navigation/NavigationBarSelection.h"
#include "ui/navigation/NavigationSet.h"

namespace Trevant::UISystem::Navigation {

// The bottom tab bar of the main menu. Selecting a tab opens its screen through the screen
// manager, sliding in from the side of the tab order, and moves the marker under the tab. Game
// code addresses tabs by the class of their screen, or by index.
class NavigationBar : public SingletonMB<NavigationBar> {
public:
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::ui::ToggleGroup> toggleGroup;
    engine::Ref<NavigationTab> activeTab;
    // In tab order; set before the bar is created.
    std::vector<NavigationSet> navigationSets;
    engine::Ref<NavigationBarSelection> selection;

    // Shows the bar and selects the first tab whose screen is a T; nothing without one.
    template <class T>
    void OpenTab() {
        const int index = IndexOfScreen<T>();
        if (index >= 0) OpenEntry(index);
    }
    void OpenTab(int index);
    template <class T>
    void SetNotificationActive(bool active) {
        const int index = IndexOfScreen<T>();
        if (index >= 0) SetEntryNotification(index, active);
    }
    void SetNotificationActive(int index, bool active);
    template <class T>
    void SetUnlockedState(bool isUnlocked) {
        const int index = IndexOfScreen<T>();
        if (index >= 0) SetEntryUnlocked(index, isUnlocked);
    }
    void SetUnlockedState(int index, bool isUnlocked);
    // The first tab whose screen is a T opens its override instead, under `screenName` when that
    // is not empty.
    template <class T>
    void ApplyScreenOverride(std::string_view screenName) {
        const int index = IndexOfScreen<T>();
        if (index >= 0) ApplyEntryOverride(index, screenName);
    }

    void Show();
    // With `clean` the active tab is forgotten, so the next selection does not slide.
    void Hide(bool clean);
    // Only unlocked tabs change.
    void SetInteractable(bool active);

    bool IsShown() const { return _isShown; }
    // The class of the active tab's screen; none after a clean hide.
    std::optional<engine::TypeKey> ActiveTab() const;

protected:
    void Awake() override;
    void Start() override;

private:
    template <class T>
    int IndexOfScreen() const {
        for (std::size_t i = 0; i < navigationSets.size(); ++i) {
            if (dynamic_cast<T*>(navigationSets[i].screen.get())) return static_cast<int>(i);
        }
        return -1;
    }
    bool IsInRange(int index) const;
    int IndexOfTab(const NavigationTab* tab) const;
    void OpenEntry(int index);
    void SetEntryNotification(int index, bool active);
    void SetEntryUnlocked(int index, bool isUnlocked);
    void ApplyEntryOverride(int index, std::string_view screenName);
    // Canvas, input and the object together.
    void SetVisible(bool visible);
    void OnToggleValueChanged(NavigationTab* tab, bool value);
    void ActivateTab(NavigationTab* tab);

    bool _isShown = false;
};

}  // namespace Trevant::UISystem::Navigation
