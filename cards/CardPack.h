#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "cards/CardRarity.h"
#include "platform/system/EnumTable.h"

// Where a card pack was opened from: reported with every opened rarity pack and read by the pack
// screens' continue buttons. The values are stored and reported: never renumber them.
enum class ScreenPlacement : std::int32_t {
    shop = 0,
    endLevel = 1,
    chestRoom = 2,
    special_offer = 3,
    special_offer_popup = 4,
    bundle = 5,
    bundle_popup = 6,
    missions = 7,
    jurassic_race = 8,
    leagues = 9,
    eliminationRace = 10,
    collectToWinEvent = 11,
    cardPackScreen = 12,
    shop_popup = 13,
    weeklyEvent = 14,
};
SD_ENUM(ScreenPlacement, shop, endLevel, chestRoom, special_offer, special_offer_popup, bundle, bundle_popup, missions,
        jurassic_race, leagues, eliminationRace, collectToWinEvent, cardPackScreen, shop_popup, weeklyEvent)

namespace Trevant::Features::Cards {

// One card pack as an opener hands it over: a shop product id and a card count on the legacy
// screen (rarity None), or an empty id and a rarity on the rarity path.
class CardPack {
public:
    CardPack(std::string id, int quantity, ::CardRarity cardRarity)
        : _id(std::move(id)), _quantity(quantity), CardRarity(cardRarity) {}

    const std::string& Id() const { return _id; }
    int Quantity() const { return _quantity; }

private:
    std::string _id;
    int _quantity = 0;

public:
    ::CardRarity CardRarity = ::CardRarity::None;
};

}  // namespace Trevant::Features::Cards
