#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/runtime/GameObject.h"
#include "ui/tabs/TabBarView.h"

namespace Trevant::Common::View {

// One tab as the designer lists it; pictures by sprite name.
struct TabEntryData {
    std::string Name;
    std::string icon;

    SD_JSON_RECORD(TabEntryData, Name, icon)
};

// One in-screen tab bar as designer data.
struct TabBarConfiguration {
    std::vector<TabEntryData> tabs;
    float height = 160.0f;
    float scaleTime = 0.2f;
    float maxScale = 1.1f;
    std::string selectionIcon;
    std::string notificationIcon;

    SD_JSON_RECORD(TabBarConfiguration, tabs, height, scaleTime, maxScale, selectionIcon, notificationIcon)
};

// The game's tab bars by the screen they belong to.
struct TabBarsConfiguration {
    std::map<std::string, TabBarConfiguration> bars;

    // None (after an error) when the file lists no bar of that name.
    const TabBarConfiguration* Find(std::string_view screen) const;

    static constexpr std::string_view DataFile = "ui/TabBars.json";
    // The designer file; a missing or unreadable one is logged and gives no bars.
    static TabBarsConfiguration Load();

    SD_JSON_RECORD(TabBarsConfiguration, bars)
};

// Builds the bar as a row along the top of `parent`, one tab per entry in order, each with an
// empty panel (a canvas group) below the row for the screen to fill. The bar activates its first
// tab on its first frame.
TabBarView& BuildTabBar(engine::GameObject& parent, const TabBarConfiguration& configuration);

}  // namespace Trevant::Common::View
