#pragma once

#include <string_view>

#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace Kelmor::Meta {
class Leaderboard;
}  // namespace Kelmor::Meta

// The leaderboard widget with its rows, as the worldwide and endless screens host it.
namespace LeaderboardAssembly {

// The look of one row, read from data/modes/LeaderboardRow.json.
struct LeaderboardRowLook {
    engine::Vector2 rowSize{860.0f, 110.0f};
    engine::Vector2 pictureSize{90.0f, 90.0f};
    engine::Vector2 flagSize{60.0f, 40.0f};
    engine::Vector2 medalSize{80.0f, 80.0f};
    SD_JSON_RECORD(LeaderboardRowLook, rowSize, pictureSize, flagSize, medalSize)

    static constexpr std::string_view DataFile = "modes/LeaderboardRow.json";
    static LeaderboardRowLook Load();
};

// The row template under the name the boards' row data give.
void RegisterTemplates(engine::World& world);
// The widget of the board named `boardName` on `screen`: its layout, its row list on a slot parent
// and the flags of the player profiles' countries.
Kelmor::Meta::Leaderboard& BuildBoard(engine::GameObject& screen, std::string_view boardName);

}  // namespace LeaderboardAssembly
