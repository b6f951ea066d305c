#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/CardRarity.h"
#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"
#include "platform/system/EnumTable.h"
#include "ui/state/ClashChestStateSwitcher.h"

// One chest kind of the designer's catalogue; the chest manager finds kinds by `chestName`, which
// the remote initial order and the rarity roll ("None", "Common", "Rare", "Epic") name.
struct ChestData {
    enum class WinType : std::int32_t { Race = 0, Cup = 1 };

    std::string chestName = "New Chest";
    float fallbackUnlockTimeSeconds = 60.0f;
    WinType winType = WinType::Race;
    int gamesToWinForChest = 1;
    ::CardRarity rarity = ::CardRarity::None;
    std::string ChestIcon;
    engine::Vector4 OutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector4 TopGradientColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector4 BottomGradientColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector4 PopupBigBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Vector4 PopupSmallBackgroundColor{1.0f, 1.0f, 1.0f, 1.0f};

    SD_JSON_RECORD(ChestData, chestName, fallbackUnlockTimeSeconds, winType, gamesToWinForChest, rarity, ChestIcon,
                   OutlineColor, TopGradientColor, BottomGradientColor, PopupBigBackgroundColor,
                   PopupSmallBackgroundColor)
};
SD_ENUM(ChestData::WinType, Race, Cup)

// The designer's catalogue of chest kinds (data/collection/Chests.json).
struct ChestCatalogue {
    std::vector<ChestData> Chests;

    SD_JSON_RECORD(ChestCatalogue, Chests)
};

// A slot's stored state, kept as its number.
enum class ChestSlotState : std::int32_t { Empty = 0, Locked = 1, Unlocking = 2, ReadyToOpen = 3 };
SD_ENUM(ChestSlotState, Empty, Locked, Unlocking, ReadyToOpen)

// The UI state of a slot (ClashChestStateSwitcher::State), which the slot widget and the chest
// popup switch on.
SD_ENUM(ClashChestStateSwitcher::State, None, Empty, InProgress, ReadyToUnlock, Unlocking, ReadyToOpen)

struct PreUnlockProgressResult {
    bool ProgressMade = false;
    bool NowReadyForTimer = false;
};

// The outcome of one counted win.
struct WinProcessingResult {
    bool WinWasProcessed = false;
    bool StateChanged = false;
    bool FollowUpChestAttemptRequired = false;
    std::vector<int> SlotsToUpdateUI;
};
