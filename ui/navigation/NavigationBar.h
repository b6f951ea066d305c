#pragma once

#include <optional>

#include "core/SingletonMB.h"
#include "platform/runtime/TypeKey.h"
#include "ui/UIManager.h"

namespace Trevant::UISystem {

// One-instance bottom tab bar addressed by screen type. Showing and hiding and the active tab are
// here; the tabs, their looks and transitions come with the navigation bar.
class NavigationBar : public SingletonMB<NavigationBar> {
public:
    bool IsShown() const { return _isShown; }
    // The screen type of the active tab, none after a clean hide.
    const std::optional<engine::TypeKey>& ActiveTab() const { return _activeTab; }

    void Show() { _isShown = true; }
    // Hides the bar; with `clean` it also forgets the active tab.
    void Hide(bool clean) {
        _isShown = false;
        if (clean) _activeTab.reset();
    }
    // Opens the tab whose screen is a T: its screen opens through the screen manager.
    template <class T>
    T* OpenTab() {
        _activeTab = engine::TypeKey::Of<T>();
        auto* ui = UIManager::Instance();
        return ui ? ui->OpenScreen<T>() : nullptr;
    }

private:
    bool _isShown = false;
    std::optional<engine::TypeKey> _activeTab;
};

}  // namespace Trevant::UISystem
