#pragma once

#include <string>

#include "platform/runtime/Ref.h"
#include "ui/navigation/NavigationTab.h"
#include "ui/views/UIScreen.h"

namespace Trevant::UISystem::Navigation {

// One tab of the navigation bar and the screen it opens.
struct NavigationSet {
    // The tab's name, and the localisation term of its title.
    std::string Name;
    // The tab selected when the bar first runs.
    bool ActivateOnStart = false;
    engine::Ref<NavigationTab> tab;
    engine::Ref<UIScreen> screen;
    // Replaces `screen` when a feature asks for it.
    engine::Ref<UIScreen> screenOverride;
};

}  // namespace Trevant::UISystem::Navigation
