/*
 * Defines the places a currency change can be reported from and the table that pairs each with its
 * text. TransactionInfo turns a placement into that text when it fills the kit's record, so the
 * strings here are what analytics receives.
 */
#pragma once

#include "platform/system/EnumTable.h"

namespace Tracking {

// Where a currency change happened, reported with every change. `Null` stands for the value named
// "NULL" (its name in analytics and in texts).
enum class TransactionPlacement : int {
    // The default of a new TransactionInfo. NULL is a standard macro and cannot serve as an
    // enumerator, hence the different spelling in code and in text.
    Null = 0,
    cheat = 1,
    shop = 2,
    shop_free_deal = 3,
    shop_rv = 4,
    shop_special_offer = 5,
    skins_shop = 6,
    skins_shop_rv = 7,
    level_end = 8,
    level_end_rv = 9,
    chestroom = 10,
    transport_shop = 11,
    in_game = 12,
    card_upgrade = 13,
    powerup_upgrade = 14,
    powerup_v2_upgrade = 15,
    skipit_introduction = 16,
    skipit = 17,
    reward_bubble = 18,
    gem_revive = 19,
    missions = 20,
    endless_level_end = 21,
    endless_level_end_rv = 22,
    jurassicRace = 23,
    leagues_reward = 24,
    card_screen_unlocking_top_off = 25,
    collectToWinEvent = 26,
    cardPack = 27,
    card_deal = 28,
    shop_bundle = 29,
    weeklyEvent = 30,
    // The values run from 0 to 31 without a gap, and the table below has one entry for each. A new
    // placement takes an unused number and needs its own entry there as well.
    pool_landing = 31,
};

// Written out by hand because one text, "NULL", differs from its enumerator. The unnamed pointer
// parameter is not read; its type alone selects the table of this enum.
[[maybe_unused]] constexpr auto SdEnumTable(TransactionPlacement*) {
    using E = TransactionPlacement;
    using Entry = ::engine::system::EnumEntry<E>;
    // Renaming an enumerator leaves the reported text alone, while editing a string changes it.
    // Both spelling styles, as in "level_end" and "weeklyEvent", are part of the reported names.
    return ::engine::system::detail::MakeEnumTable<E>(
        false, "TransactionPlacement",
        {Entry{E::Null, "NULL"},
         Entry{E::cheat, "cheat"},
         Entry{E::shop, "shop"},
         Entry{E::shop_free_deal, "shop_free_deal"},
         Entry{E::shop_rv, "shop_rv"},
         Entry{E::shop_special_offer, "shop_special_offer"},
         Entry{E::skins_shop, "skins_shop"},
         Entry{E::skins_shop_rv, "skins_shop_rv"},
         Entry{E::level_end, "level_end"},
         Entry{E::level_end_rv, "level_end_rv"},
         Entry{E::chestroom, "chestroom"},
         Entry{E::transport_shop, "transport_shop"},
         Entry{E::in_game, "in_game"},
         Entry{E::card_upgrade, "card_upgrade"},
         Entry{E::powerup_upgrade, "powerup_upgrade"},
         Entry{E::powerup_v2_upgrade, "powerup_v2_upgrade"},
         Entry{E::skipit_introduction, "skipit_introduction"},
         Entry{E::skipit, "skipit"},
         Entry{E::reward_bubble, "reward_bubble"},
         Entry{E::gem_revive, "gem_revive"},
         Entry{E::missions, "missions"},
         Entry{E::endless_level_end, "endless_level_end"},
         Entry{E::endless_level_end_rv, "endless_level_end_rv"},
         Entry{E::jurassicRace, "jurassicRace"},
         Entry{E::leagues_reward, "leagues_reward"},
         Entry{E::card_screen_unlocking_top_off, "card_screen_unlocking_top_off"},
         Entry{E::collectToWinEvent, "collectToWinEvent"},
         Entry{E::cardPack, "cardPack"},
         Entry{E::card_deal, "card_deal"},
         Entry{E::shop_bundle, "shop_bundle"},
         Entry{E::weeklyEvent, "weeklyEvent"},
         Entry{E::pool_landing, "pool_landing"}});
}

}  // namespace Tracking
