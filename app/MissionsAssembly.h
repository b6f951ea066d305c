#pragma once

#include <string>
#include <string_view>

#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace Trevant::Features::Missions {
class MissionsScreen;
}  // namespace Trevant::Features::Missions

// Missions in the scenes: the cards, medal track and toast of the missions screen with the track
// and toast managers ("UI"), and the missions manager with its three catalogues of
// data/collection/missions/ and the first-time flow that lets reports count ("Game").
namespace MissionsAssembly {

// The screen's layout and pictures.
struct Layout {
    engine::Vector2 cardSize{900.0f, 260.0f};
    float cardSpacing = 40.0f;
    float trackWidth = 900.0f;
    engine::Vector2 medalSize{90.0f, 90.0f};
    std::string medalSprite = "mission_medal";
    std::string claimedSprite = "mission_check";
    std::string coinsSprite = "reward_coins";
    std::string gemsSprite = "reward_gems";
    std::string cardPackSprite = "reward_cardpack";
    engine::Vector2 toastInPosition{0.0f, -120.0f};
    engine::Vector2 toastOutPosition{0.0f, 240.0f};
    float toastShowDuration = 1.5f;

    SD_JSON_RECORD(Layout, cardSize, cardSpacing, trackWidth, medalSize, medalSprite, claimedSprite, coinsSprite,
                   gemsSprite, cardPackSprite, toastInPosition, toastOutPosition, toastShowDuration)

    static constexpr std::string_view DataFile = "collection/missions/MissionsScreen.json";
    static Layout Load();
};

// "UI": under the screen, once the screen itself is built; `root` takes the toast above all.
void BuildMissionsScreen(Trevant::Features::Missions::MissionsScreen& screen, engine::GameObject& root, const Layout& layout);
// "Game": the missions manager (after the card manager, whose cards name generic missions).
void BuildMissionsManager();

}  // namespace MissionsAssembly
