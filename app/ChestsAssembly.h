#pragma once

#include <string>
#include <string_view>

#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
class InGameScreen;
class MainMenuScreen;

// Chests in the scenes: the slot strip on the main menu and the race HUD's key counter ("UI"), the
// chest manager with the chest kinds of data/collection/Chests.json and the chest-room keys with
// data/collection/ChestroomConfig.json and the prizes of ChestRoomChests.json ("Game").
namespace ChestsAssembly {

// Sizes, pictures and timings of the chest strip and the chest popup (data/collection/ChestViews.json).
struct Layout {
    engine::Vector2 slotSize{220.0f, 260.0f};
    float slotSpacing = 20.0f;
    engine::Vector2 iconSize{140.0f, 140.0f};
    engine::Vector2 checkmarkSize{28.0f, 28.0f};
    float checkmarkSpacing = 6.0f;
    std::string checkmarkFilledSprite = "chest_check_filled";
    std::string checkmarkEmptySprite = "chest_check_empty";
    engine::Vector2 packAnimationStart{0.0f, 700.0f};
    float moveAnimationDuration = 0.5f;
    float scaleAnimationDuration = 0.4f;
    float bumpAnimationDuration = 0.3f;
    float shakeAngle = 8.0f;
    float shakeDuration = 1.2f;
    engine::Vector2 popupIconSize{240.0f, 240.0f};
    engine::Vector2 rewardSize{160.0f, 180.0f};
    float rewardSpacing = 12.0f;
    std::string commonRewardSprite = "reward_card_common";
    std::string rareRewardSprite = "reward_card_rare";
    std::string epicRewardSprite = "reward_card_epic";
    // The chest room's chests, keys and prize pictures.
    engine::Vector2 chestroomChestSize{220.0f, 220.0f};
    engine::Vector2 chestroomPrizeIconSize{90.0f, 90.0f};
    engine::Vector2 chestroomKeySize{90.0f, 90.0f};
    std::string chestroomChestSprite = "chestroom_chest";
    std::string chestroomChestOpenSprite = "chestroom_chest_open";
    std::string chestroomKeySprite = "chestroom_key";
    std::string chestroomRaysSprite = "chestroom_rays";
    std::string coinsSprite = "reward_coins";
    std::string gemsSprite = "reward_gems";
    std::string cardPackSprite = "reward_cardpack";

    SD_JSON_RECORD(Layout, slotSize, slotSpacing, iconSize, checkmarkSize, checkmarkSpacing, checkmarkFilledSprite,
                   checkmarkEmptySprite, packAnimationStart, moveAnimationDuration, scaleAnimationDuration,
                   bumpAnimationDuration, shakeAngle, shakeDuration, popupIconSize, rewardSize, rewardSpacing,
                   commonRewardSprite, rareRewardSprite, epicRewardSprite, chestroomChestSize, chestroomPrizeIconSize,
                   chestroomKeySize, chestroomChestSprite, chestroomChestOpenSprite, chestroomKeySprite,
                   chestroomRaysSprite, coinsSprite, gemsSprite, cardPackSprite)

    static constexpr std::string_view DataFile = "collection/ChestViews.json";
    static Layout Load();
};

// The slot widget, its win checkmark and the popup's reward tile.
void RegisterTemplates(engine::World& world);

// "UI": the strip under the main menu screen.
void BuildChestStrip(MainMenuScreen& menu);
// "UI": the chest popup and the game's tooltip, under `root`.
void BuildChestPopup(engine::GameObject& root);
// "UI": the chest-room popup with its nine-chest panel, under `root`.
void BuildChestRoomPopup(engine::GameObject& root);
// "UI": the chest-room key counter of the race HUD.
void BuildKeysCounter(InGameScreen& hud);
// "Game": the chest-room keys of the race (their keeper and the race's key rules).
void BuildChestRoom();
// "Game": the chest manager, after the saved-data, notification and cup managers it listens to.
void BuildChestManager();

}  // namespace ChestsAssembly
