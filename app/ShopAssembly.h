#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

class IAPShopScreen;
namespace Trevant::Features::Cards {
class CardScreen;
}  // namespace Trevant::Features::Cards

// The shop in the scenes: the shop screen's rows of item tiles and its card deals section, and the
// cards screen's card-pack offer tile ("UI"); the shop catalogue and the card deals manager
// ("Game", after the card manager), which bring the shop screen up.
namespace ShopAssembly {

struct Row {
    // specialOffer, cardPacks, cardPacksRarity, deals, gems, skipits, skipitsBundleAB, coins, noAds.
    std::string row;
    std::vector<std::string> products;

    SD_JSON_RECORD(Row, row, products)
};

struct Layout {
    float rowWidth = 1000.0f;
    float rowHeight = 420.0f;
    float rowSpacing = 40.0f;
    engine::Vector2 tileSize{230.0f, 360.0f};
    float tileSpacing = 20.0f;
    float cardDealsHeight = 520.0f;
    engine::Vector2 dealTileSize{286.0f, 440.0f};
    std::vector<Row> rows;
    engine::Vector2 offerTileSize{320.0f, 220.0f};
    engine::Vector2 offerTileInScreen{-380.0f, -640.0f};
    engine::Vector2 offerTileOutOfScreen{-900.0f, -640.0f};

    SD_JSON_RECORD(Layout, rowWidth, rowHeight, rowSpacing, tileSize, tileSpacing, cardDealsHeight, dealTileSize, rows,
                   offerTileSize, offerTileInScreen, offerTileOutOfScreen)

    static constexpr std::string_view DataFile = "shop/ShopScreen.json";
    static Layout Load();
};

// "UI": the screen's content; the screen object stays inactive until the shop managers exist.
void BuildShopScreen(IAPShopScreen& screen, const Layout& layout);
void BuildCardOfferTile(Trevant::Features::Cards::CardScreen& cards, const Layout& layout);
// "Game": the catalogue and the card deals, then the shop screen comes up.
void BuildShopManagers();

}  // namespace ShopAssembly
