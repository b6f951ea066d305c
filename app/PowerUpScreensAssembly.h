#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"
#include "powerups/PowerUpType.h"
#include "powerups/PowerUpsConfiguration.h"

class PowerUpsScreen;
class PowerUpsUIV2Screen;

// The contents of the two power-up tabs: the first system's rows, one per kind with its level
// table, and the second system's tile template, upgrade buttons and toasters.
namespace PowerUpScreensAssembly {

// One row of the first system's list: its kind and its levels (price in coins, effect added).
struct ListRow {
    PowerUpType type = PowerUpType::None;
    std::vector<ElementLevelValues> PowerUpLevels;

    SD_JSON_RECORD(ListRow, type, PowerUpLevels)
};

// Designer values of both tabs (data/screens/PowerUpScreens.json).
struct Layout {
    std::vector<ListRow> rows;
    engine::Vector2 rowSize{960.0f, 220.0f};
    float rowSpacing = 24.0f;
    // How far a maxed-out row's description and fill bar move down.
    float maxedOutOffsetY = 60.0f;
    engine::Vector2 tileSize{300.0f, 340.0f};
    engine::Vector2 tileSpacing{30.0f, 30.0f};
    int tileColumns = 3;
    std::string lockedIcon = "icon_powerup_locked";
    engine::Vector2 upgradeButtonPosition{0.0f, -700.0f};
    engine::Vector2 upgradeButtonSize{420.0f, 150.0f};
    engine::Vector2 toasterSize{600.0f, 100.0f};
    // The material that greys the V2 upgrade button when the currency is short.
    std::string grayscaleShader = "UIGrayscale";

    SD_JSON_RECORD(Layout, rows, rowSize, rowSpacing, maxedOutOffsetY, tileSize, tileSpacing, tileColumns, lockedIcon,
                   upgradeButtonPosition, upgradeButtonSize, toasterSize, grayscaleShader)

    static constexpr std::string_view DataFile = "screens/PowerUpScreens.json";
    static Layout Load();
};

// Both are wired before their creation hooks run (their objects still inactive).
void BuildListScreen(PowerUpsScreen& screen, const Layout& layout);
void BuildUpgradeScreen(PowerUpsUIV2Screen& screen, const Layout& layout);
// Switches both tabs on when the scene being built (the one with the power-up manager and the
// wallet) is complete; their first frame then makes the tiles and listens to the balance. The
// power-up manager has read the rows on its creation.
void ActivateWhenBuilt();

}  // namespace PowerUpScreensAssembly
