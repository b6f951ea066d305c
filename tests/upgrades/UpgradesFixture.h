#pragma once

// A fresh world over an in-memory store, with a feature manager of its own whose hybrid meta game
// can be switched off (it holds no record then), the old coin accessors given a balance, and the
// device clock fixed in a UTC+2 zone.

#include <memory>
#include <optional>

#include "core/data/DataManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DateTime.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/TimeZone.h"

namespace upgrades_testing {

class UpgradesTest : public engine::testing::WorldTest {
protected:
    using DateTime = engine::system::DateTime;
    using DeviceClock = engine::system::DeviceClock;
    using TimeSpan = engine::system::TimeSpan;
    using KeyValueStore = engine::storage::KeyValueStore;

    void SetUp() override {
        KeyValueStore::UseInMemory();
        engine::system::TimeZone::SetLocal(engine::system::TimeZone::Fixed(TimeSpan(2, 0, 0), "UTC+2"));
        DeviceClock::SetUtcNow(DateTime(2024, 3, 15, 12, 0, 0, engine::system::DateTimeKind::Utc));
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
    }
    void TearDown() override {
        DataManager::SetLegacyCoinsForTesting(std::nullopt);
        DeviceClock::UseSystemClock();
        engine::system::TimeZone::ResetLocal();
        KeyValueStore::SetCurrent(nullptr);
    }

    // The shipped records keep the hybrid meta game on; the upgrades run only without it.
    void SwitchHybridMetaOff() { configuration->HybridMeta.Initialize(std::shared_ptr<HybridMetaRemoteConfiguration>()); }
    static void GiveCoins(int coins) { DataManager::SetLegacyCoinsForTesting(coins); }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
};

}  // namespace upgrades_testing
