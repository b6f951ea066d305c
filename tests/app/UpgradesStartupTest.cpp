#include <gtest/gtest.h>

#include "app/GameStartup.h"
#include "core/EventBus.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Canvas.h"
#include "upgrades/UpgradeEffectControl.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradeSpecAPI.h"
#include "upgrades/UpgradeUIHandler.h"

namespace {

class UpgradesStartupTest : public engine::testing::WorldTest {
protected:
    void SetUp() override { engine::storage::KeyValueStore::UseInMemory(); }
    void TearDown() override { engine::storage::KeyValueStore::SetCurrent(nullptr); }
};

// The shipped records keep the hybrid meta game on: the shop is there but off, no offline income is
// offered, the upgrade-button panel waits hidden, and the glide effect is ready for the races.
TEST_F(UpgradesStartupTest, TheGameStartsTheUpgradesAsTheShippedRecordsHaveThem) {
    ASSERT_TRUE(GameStartup::Run(world(), [](float) {}).gameLoaded);
    StepFrames(5);

    UpgradeManager* shop = UpgradeManager::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->enabled());
    EXPECT_EQ(shop->upgradeCanvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(shop->upgradeInfoManager.glidePrices.prices.empty());

    auto* income = engine::Object::FindObjectOfType<UpgradeSpecAPI>();
    ASSERT_NE(income, nullptr);
    EXPECT_FALSE(income->claimPopup->activeSelf());
    EXPECT_GT(income->passiveIncomeSystem.maxTimeInMinutes, income->passiveIncomeSystem.minTimeInMinutes);
    EXPECT_EQ(income->claimButton->objects.size(), income->claimButton->objectList.size());
    // Each race start publishes the stored glide progress.
    engine::storage::KeyValueStore::SetInt("Glide", 4);
    EventBus::OnRaceStart->Raise();
    EXPECT_EQ(UpgradeSpecAPI::GetGlideSpecProgress(), 4);

    auto* panel = engine::Object::FindObjectOfType<UpgradeUIHandler>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->UpgradeCanvas->enabled());
    EXPECT_EQ(panel->gliderButton->Upgrade, nullptr);

    UpgradeEffectControl* effect = UpgradeEffectControl::Instance();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->speedFXPrefab);
    for (const auto& line : log().Lines()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
