#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "racers/records/SerializableVector.h"

namespace engine {
class GameObject;
}
class MainMenuScreen;

// The league ladder's part of the scenes: in "UI" the leagues screen, the league-up popup, the
// floating XP widget and the main menu's widget; in "Game" the manager with its designer data and
// the tower scene it plays steps out on.
namespace LeaguesAssembly {

// A decoration on the tower's background, bobbing when it has offsets.
struct LeaguesDecoration {
    std::string sprite;
    float positionX = 0.5f;
    float positionY = 0.5f;
    float positionZ = 0.0f;
    float scale = 0.1f;
    float xOffset = 0.0f;
    float xDuration = 1.0f;
    float yOffset = 0.0f;
    float yDuration = 1.0f;

    SD_JSON_RECORD(LeaguesDecoration, sprite, positionX, positionY, positionZ, scale, xOffset, xDuration, yOffset,
                   yDuration)
};

// The leagues tower's layout and camera feel and the league-up popup's texts, from
// data/modes/LeaguesTower.json.
struct LeaguesTowerLayout {
    float stepHeight = 28.0f;
    // Where a storey's marker, badge and reward model sit, from the storey's base.
    Cameras::SerializableVector stepPoint{0.0f, 14.0f, -4.0f};
    // The bar up the tower, the badges beside it and the markers' depth, from the scene's origin.
    Cameras::SerializableVector barPosition{20.0f, 0.0f, -3.0f};
    float barWidth = 6.0f;
    float badgesX = -40.0f;
    float containersZ = -5.0f;
    // The player's avatar beside the XP marker.
    Cameras::SerializableVector avatarOffset{8.0f, 0.0f, -2.0f};
    float cameraSensitivity = 150.0f;
    float cameraDecelerationRate = 6.0f;
    bool cameraHorizontalScroll = false;
    std::vector<LeaguesDecoration> decorations;
    // The league-up popup's texts.
    std::string leagueUpTitle = "NEW LEAGUE!";
    std::string leagueUpDescription = "You reached a new league";

    SD_JSON_RECORD(LeaguesTowerLayout, stepHeight, stepPoint, barPosition, barWidth, badgesX, containersZ, avatarOffset,
                   cameraSensitivity, cameraDecelerationRate, cameraHorizontalScroll, decorations, leagueUpTitle,
                   leagueUpDescription)

    static constexpr std::string_view DataFile = "modes/LeaguesTower.json";
    static LeaguesTowerLayout Load();
};

void BuildLeaguesUi(engine::GameObject& uiRoot);
void BuildMenuWidget(MainMenuScreen& menu);
// After the wallet, whose XP it follows.
void BuildLeaguesManager();

}  // namespace LeaguesAssembly
