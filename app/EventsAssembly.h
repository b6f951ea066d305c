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
class MainMenuScreen;

// The timed events' part of the "UI" scene: the jurassic race and collect-to-win events (each with
// its manager and designer asset, the event screen with its pool rows and reward medals, the reward
// screen and the main-menu button; the pick-ups' keeper and skin of the latter) and the events page
// (its cards, the placeholder, its main-menu button).
namespace EventsAssembly {

// The screens' texts and sprites (data/events/EventsLayout.json).
struct Layout {
    std::string jurassicDescription = "Win {0} jurassic races before your rivals do!";
    std::string jurassicWinRequirement = "{0} wins";
    std::vector<std::string> rewardMedalSprites{"medal_gold", "medal_silver", "medal_bronze"};
    std::string endlessCardDescription = "Slide as far as you can down the endless tube.";
    std::string jurassicCardDescription = "Be the first to win {0} jurassic races.";
    std::string collectToWinDescription = "Collect {0} pick-ups in your races before your rivals do!";
    std::string collectToWinWinRequirement = "{0}";
    engine::Vector2 rowSize{900.0f, 160.0f};
    float rowSpacing = 30.0f;
    float barWidth = 560.0f;

    SD_JSON_RECORD(Layout, jurassicDescription, jurassicWinRequirement, rewardMedalSprites, endlessCardDescription,
                   jurassicCardDescription, collectToWinDescription, collectToWinWinRequirement, rowSize, rowSpacing, barWidth)

    static constexpr std::string_view DataFile = "events/EventsLayout.json";
    static Layout Load();
};

// Before the main menu, whose buttons take them.
void BuildEventsUi(engine::GameObject& uiRoot, const Layout& layout);
void BuildMenuButtons(MainMenuScreen& menu);

}  // namespace EventsAssembly
