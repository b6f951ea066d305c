/*
 * Reads the preview tuning from its JSON file and finds the camera entry of an item kind by
 * walking the list in order.
 */
#include "collection/ShopItemsPreviewConfiguration.h"

#include "core/utils/DataFile.h"

const SkinShopCameraSettings& ShopItemsPreviewConfiguration::GetSkinShopCameraSettings(CardType cardType) const {
    for (const SkinShopCameraSettings& settings : skinShopCameraSettings)
        if (settings.CardType == cardType) return settings;
    return defaultSkinShopCameraSettings;
}

std::shared_ptr<const ShopItemsPreviewConfiguration> ShopItemsPreviewConfiguration::Load() {
    // Shared as const, so one holder cannot change the values under another.
    return std::make_shared<const ShopItemsPreviewConfiguration>(
        Trevant::Common::Utils::LoadDataFile<ShopItemsPreviewConfiguration>("ShopItemsPreviewConfiguration", DataFile));
}
