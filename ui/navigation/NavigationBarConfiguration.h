#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/Ease.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::UISystem::Navigation {

// One tab as the designer lists it: screens by class name, pictures by sprite name.
struct NavigationEntryData {
    std::string Name;
    bool ActivateOnStart = false;
    std::string screen;
    // Empty: the tab has no override.
    std::string screenOverride;
    std::string icon;

    SD_JSON_RECORD(NavigationEntryData, Name, ActivateOnStart, screen, screenOverride, icon)
};

// The navigation bar as designer data: its tabs in order, its height and the marker's motion.
struct NavigationBarConfiguration {
    std::vector<NavigationEntryData> navigationSets;
    float height = 220.0f;
    float selectionDuration = 0.25f;
    engine::tween::Ease selectionEase = engine::tween::Ease::OutCubic;
    std::string background;
    std::string selectionIcon;
    std::string arrowIcon;
    std::string notificationIcon;
    std::string lockIcon;

    static constexpr std::string_view DataFile = "ui/NavigationBar.json";
    // The designer file; a missing or unreadable one is logged and gives a bar without tabs.
    static NavigationBarConfiguration Load();

    SD_JSON_RECORD(NavigationBarConfiguration, navigationSets, height, selectionDuration, selectionEase, background,
                   selectionIcon, arrowIcon, notificationIcon, lockIcon)
};

// Finds the screen of a class name, or none.
using ScreenResolver = std::function<UIScreen*(std::string_view className)>;

// The first screen in the loaded scenes, hidden ones included, whose class has that short name.
UIScreen* FindScreenByClassName(std::string_view className);

// Builds the bar at the bottom of `parent` with one tab per entry. A tab whose screen is not
// found is left out, with a warning. The bar is created (and so registers) once it is complete;
// it selects its start tab on its first frame.
NavigationBar& BuildNavigationBar(engine::GameObject& parent, const NavigationBarConfiguration& configuration,
                                  const ScreenResolver& resolve = FindScreenByClassName);

}  // namespace Trevant::UISystem::Navigation
