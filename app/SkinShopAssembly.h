#pragma once

#include <string_view>

#include "core/records/VectorJson.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
class IAPShopScreen;
class SkinShopScreen;

// The skin shop in the scenes: its screen's tab bars, card grid and preview zone ("UI"); the shop
// items' 3D preview with its camera, spawn points and shadows ("Game", before the player is
// dressed); the shop's bundle section, its manager and the bundle templates.
namespace SkinShopAssembly {

// Where the preview stands and how the skin shop lays out its grid (designer data).
struct Layout {
    engine::Vector3 previewPosition{0.0f, -100.0f, 0.0f};
    engine::Vector3 characterSpawn{0.0f, 0.0f, 0.0f};
    engine::Vector3 floatieSpawn{1.5f, 0.3f, 0.5f};
    engine::Vector3 gliderSpawn{-1.5f, 1.5f, 0.5f};
    engine::Vector3 spawnRotation{0.0f, 180.0f, 0.0f};
    engine::Vector3 gliderShadowScale{0.8f, 0.8f, 0.8f};
    engine::Vector2 cardCellSize{300.0f, 420.0f};
    engine::Vector2 cardSpacing{20.0f, 20.0f};
    int cardsPerLine = 3;
    float bundleRowWidth = 1000.0f;
    engine::Vector2 bundleViewSize{960.0f, 520.0f};

    SD_JSON_RECORD(Layout, previewPosition, characterSpawn, floatieSpawn, gliderSpawn, spawnRotation,
                   gliderShadowScale, cardCellSize, cardSpacing, cardsPerLine, bundleRowWidth, bundleViewSize)

    static constexpr std::string_view DataFile = "collection/SkinShopScreen.json";
    static Layout Load();
};

void RegisterTemplates(engine::World& world);
// "UI": the screen's content.
void BuildSkinShopScreen(SkinShopScreen& screen, const Layout& layout);
// "UI": the bundle section at the top of the shop's scroll content, with its manager.
void BuildBundles(IAPShopScreen& shop, engine::World& world, const Layout& layout);
// "UI": the popup that offers one bundle on its own (nothing opens it yet).
void BuildBundlePrompt(engine::GameObject& root);
// "Game", after the shop catalogue: the bundles' manager over that section.
void BuildBundlesManager(engine::World& world);
// "Game": the preview, before the race dresses the player.
void BuildShopItemsPreview(const Layout& layout);
// "Game", after the card manager: the skin shop screen's first frame, which lists its cards.
void StartSkinShopScreen();

}  // namespace SkinShopAssembly
