#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

namespace engine {
class GameObject;
}
class InGameScreen;
class MainMenuScreen;

// The race HUD's live parts built on the race screen (the toasters of both views with a template
// per kind, and the player's kill counters) and the main menu's widgets.
namespace HudAssembly {

// Designer values of the toasters and kill counters (data/screens/RaceHud.json).
struct RaceHud {
    // Kinds (NotificationType numbers) shown in each list of the toaster view.
    std::vector<int> sideToasters;
    std::vector<int> middleToasters;
    int maxToasters = 4;
    float toasterSpacing = 10.0f;
    engine::Vector2 toasterSize{420.0f, 90.0f};
    // Seconds a toaster of the toaster view stays, and the length of its way out.
    float toasterSeconds = 1.5f;
    float toasterHideSeconds = 0.3f;
    // Seconds a toaster of the older view lives, and the height added to every one of them.
    float olderToasterSeconds = 1.5f;
    float olderToasterPush = 0.0f;
    // The kill counter's places on and off the screen.
    engine::Vector2 killCounterIn{-40.0f, -320.0f};
    engine::Vector2 killCounterOut{320.0f, -320.0f};

    // The height gauge along the screen's side (its middle is the start's height) and the
    // kill-streak gauge.
    engine::Vector2 heightMeterPosition{-60.0f, 0.0f};
    engine::Vector2 heightMeterSize{40.0f, 700.0f};
    engine::Vector2 killStreakPosition{0.0f, -180.0f};
    engine::Vector2 killStreakSize{360.0f, 40.0f};

    SD_JSON_RECORD(RaceHud, sideToasters, middleToasters, maxToasters, toasterSpacing, toasterSize, toasterSeconds,
                   toasterHideSeconds, olderToasterSeconds, olderToasterPush, killCounterIn, killCounterOut,
                   heightMeterPosition, heightMeterSize, killStreakPosition, killStreakSize)

    static constexpr std::string_view DataFile = "screens/RaceHud.json";
    static RaceHud Load();
};

// Designer values of the main menu's widgets (data/screens/MainMenuWidgets.json).
struct MenuWidgets {
    // The news strip's text and size; a text wider than the strip runs along it.
    std::string news;
    engine::Vector2 newsStripSize{900.0f, 60.0f};
    // The settings panel's open width.
    float settingsPanelWidth = 420.0f;
    // One world of the world map: its name, icon, state (MapElementState) and progress.
    struct MapWorld {
        std::string name;
        std::string icon;
        int state = 3;
        float progress = 0.0f;

        SD_JSON_RECORD(MapWorld, name, icon, state, progress)
    };
    std::vector<MapWorld> worldMap;

    SD_JSON_RECORD(MenuWidgets, news, newsStripSize, settingsPanelWidth, worldMap)

    static constexpr std::string_view DataFile = "screens/MainMenuWidgets.json";
    static MenuWidgets Load();
};

void BuildToasters(engine::GameObject& hud, const RaceHud& setup);
void BuildKillCounters(InGameScreen& hud, const RaceHud& setup);
// The race HUD's height meter and kill-streak gauge.
void BuildGauges(InGameScreen& hud, const RaceHud& setup);
// The main menu's news strip, settings button with its sliding panel, the top coin counter, the
// weekend-event button and the world map.
void BuildMenuWidgets(MainMenuScreen& menu, const MenuWidgets& setup);

}  // namespace HudAssembly
