#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/system/EnumTable.h"

// One good of a bundle. A type is one value, or a union of the card-pack flags only, which grants
// `amount` packs of each flagged rarity; any other union grants nothing.
enum class BundleItemType : std::int32_t {
    Coins = 1,
    Gems = 2,
    Skipits = 4,
    CommonCardPack = 8,
    RareCardPack = 16,
    EpicCardPack = 32,
    NoAds = 64,
};

enum class BundleSize : std::int32_t { Small = 0, Medium = 1, Large = 2 };
SD_ENUM(BundleSize, Small, Medium, Large)

struct BundleItemData {
    BundleItemType type = BundleItemType::Coins;
    // Granted quantity, or packs per flagged rarity; -1 for no-ads, and a negative amount shows no
    // amount label.
    std::int32_t amount = 0;

    void CheckForNoAds() {
        if (type == BundleItemType::NoAds) amount = -1;
    }

    SD_JSON_RECORD(BundleItemData, type, amount)
};

// One bundle (designer data).
struct BundleData {
    // The catalogue product the bundle's view buys.
    std::string id = "bundle";
    // Replaces the numbered default title when not empty.
    std::string overwrittenTitle;
    BundleSize size = BundleSize::Small;
    bool isPopular = false;
    float discountPercent = 0.0f;
    bool showDiscountBadge = false;
    // Display and grant order.
    std::vector<BundleItemData> bundleItemDatas;

    bool isDiscounted() const { return discountPercent > 0.0f; }

    SD_JSON_RECORD(BundleData, id, overwrittenTitle, size, isPopular, discountPercent, showDiscountBadge,
                   bundleItemDatas)
};

// Rows of bundles, each row left to right.
struct BundleSet {
    std::vector<std::vector<BundleData>> bundleDatas;

    SD_JSON_RECORD(BundleSet, bundleDatas)
};

// The bundle sets to choose from by the bundles record's set index (designer data).
struct BundleSets {
    std::vector<BundleSet> bundleSets;

    static constexpr std::string_view DataFile = "shop/Bundles.json";
    // Every no-ads item carries -1 as its amount.
    static BundleSets Load();

    SD_JSON_RECORD(BundleSets, bundleSets)
};
