#pragma once

// The stored-state fixture (a fresh world over an in-memory store, the device clock fixed in a
// UTC+2 zone) with a feature manager of its own whose hybrid meta game can be switched off (it holds
// no record then), and the old coin accessors given a balance.

#include <memory>
#include <optional>

#include "core/data/DataManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "tests/core/StoredStateFixture.h"

namespace upgrades_testing {

class UpgradesTest : public StoredStateTest {
protected:
    void SetUp() override {
        StoredStateTest::SetUp();
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
    }
    void TearDown() override {
        DataManager::SetLegacyCoinsForTesting(std::nullopt);
        StoredStateTest::TearDown();
    }

    // The shipped records keep the hybrid meta game on; the upgrades run only without it.
    void SwitchHybridMetaOff() { configuration->HybridMeta.Initialize(std::shared_ptr<HybridMetaRemoteConfiguration>()); }
    static void GiveCoins(int coins) { DataManager::SetLegacyCoinsForTesting(coins); }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
};

}  // namespace upgrades_testing
