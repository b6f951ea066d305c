#pragma once

#include <string>

namespace engine::kit {

// The kit's settings asset.
struct KitSettings {
    bool purchasesEnabled = true;
    std::string noAdsProductIdAndroid = "no_ads";
    std::string noAdsProductIdIos = "no_ads";
    std::string analyticsStoreId = "000000000";
    std::string kitVersion = "1.0.0";
    bool chinaApp = false;
    std::string locale = "us";
    // Frames after the kit's creation until its initialisation finishes.
    int initFrames = 2;
    // Whether the store reports itself ready when the kit finishes initialising.
    bool storeReadyAtInit = true;
};

}  // namespace engine::kit
