/*
 * Defines the finer places within a placement and the table of their texts, which TransactionInfo
 * uses to fill the kit's record.
 */
#pragma once

#include "platform/system/EnumTable.h"

namespace Tracking {

// Finer place of a currency change. `Null` stands for the value named "NULL"; the wallet always
// reports it.
enum class TransactionSubPlacement : int {
    // The default of TransactionInfo, so a report that names no finer place carries the text
    // "NULL".
    Null = 0,
    shopSkinsCommon = 1,
    shopSkinsRare = 2,
    shopSkinsLegendary = 3,
    shopSkinsCommonVisualUpgraded = 4,
    shopSkinsRareVisualUpgraded = 5,
    shopSkinsLegendaryVisualUpgraded = 6,
    glider_shop = 7,
    buoy_shop = 8,
};

// Hand-written since "NULL" differs from its enumerator; the parameter serves just to pick the
// overload. Values 0 to 8 each have an entry, and a new value needs one too.
[[maybe_unused]] constexpr auto SdEnumTable(TransactionSubPlacement*) {
    using E = TransactionSubPlacement;
    using Entry = ::engine::system::EnumEntry<E>;
    return ::engine::system::detail::MakeEnumTable<E>(
        false, "TransactionSubPlacement",
        {Entry{E::Null, "NULL"},
         Entry{E::shopSkinsCommon, "shopSkinsCommon"},
         Entry{E::shopSkinsRare, "shopSkinsRare"},
         Entry{E::shopSkinsLegendary, "shopSkinsLegendary"},
         Entry{E::shopSkinsCommonVisualUpgraded, "shopSkinsCommonVisualUpgraded"},
         Entry{E::shopSkinsRareVisualUpgraded, "shopSkinsRareVisualUpgraded"},
         Entry{E::shopSkinsLegendaryVisualUpgraded, "shopSkinsLegendaryVisualUpgraded"},
         Entry{E::glider_shop, "glider_shop"},
         Entry{E::buoy_shop, "buoy_shop"}});
}

}  // namespace Tracking
