#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

class IAPShopScreen;
class MainMenuScreen;

namespace engine {
class GameObject;
}  // namespace engine

// The shop's offers in the scenes: the special offer's shop panel, the offer popups (special
// offer, shop prompt, support the developers), the no-ads button and the gem bubble on the main
// menu ("UI"); their managers ("Game", after the shop and the bundles).
namespace OffersAssembly {

struct SupportItem {
    std::string productID;
    int coinAmount = 0;
    int gemAmount = 0;
    int skipitAmount = 0;

    SD_JSON_RECORD(SupportItem, productID, coinAmount, gemAmount, skipitAmount)
};

struct Layout {
    engine::Vector2 specialOfferSize{1000.0f, 420.0f};
    float rewardsDelay = 0.4f;
    std::vector<SupportItem> supportItems;
    float bubbleRadius = 60.0f;
    float bubbleSpeed = 120.0f;
    float bubbleMinMovingDuration = 1.5f;
    float bubbleMaxMovingDuration = 3.5f;
    engine::Vector2 bubbleBoundsPosition{0.0f, 150.0f};
    engine::Vector2 bubbleBoundsSize{800.0f, 500.0f};

    SD_JSON_RECORD(Layout, specialOfferSize, rewardsDelay, supportItems, bubbleRadius, bubbleSpeed,
                   bubbleMinMovingDuration, bubbleMaxMovingDuration, bubbleBoundsPosition, bubbleBoundsSize)

    static constexpr std::string_view DataFile = "shop/Offers.json";
    static Layout Load();
};

// "UI".
void BuildSpecialOfferPanel(IAPShopScreen& screen, const Layout& layout);
void BuildOfferPopups(engine::GameObject& root, const Layout& layout);
void BuildMenuOffers(MainMenuScreen& menu, const Layout& layout);
// "Game".
void BuildOfferManagers();

}  // namespace OffersAssembly
