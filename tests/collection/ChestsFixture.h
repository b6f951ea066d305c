#pragma once

// The chests' tests: an in-memory store, a fixed UTC clock, a seeded random and the chests' remote
// record with Common and Rare timers and a 900 s speed-up; each test file adds its slots and order.

#include <memory>
#include <string>
#include <utility>

#include "collection/chests/ChestData.h"
#include "collection/records/ClashChestsRemoteConfig.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DeviceClock.h"

namespace chests_testing {

inline std::shared_ptr<const ChestData> Kind(std::string name, int wins, CardRarity rarity, float fallback = 60.0f,
                                             ChestData::WinType type = ChestData::WinType::Race) {
    auto chest = std::make_shared<ChestData>();
    chest->chestName = std::move(name);
    chest->gamesToWinForChest = wins;
    chest->rarity = rarity;
    chest->fallbackUnlockTimeSeconds = fallback;
    chest->winType = type;
    return chest;
}

class ChestsFixture : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::KeyValueStore::UseInMemory();
        engine::system::DeviceClock::SetUtcNow(engine::system::DateTime(2026, 3, 1, 12, 0, 0, engine::system::DateTimeKind::Utc));
        engine::Random::InitState(5);
        remote = std::make_shared<ClashChestsRemoteConfig>();
        remote->IsEnabled = true;
        remote->CommonChestWaitTimeInSeconds = 1800;
        remote->RareChestWaitTimeInSeconds = 3600;
        remote->AdTimeReductionInSeconds = 900;
    }
    void TearDown() override {
        engine::system::DeviceClock::UseSystemClock();
        engine::storage::KeyValueStore::SetCurrent(nullptr);
    }

    std::shared_ptr<ClashChestsRemoteConfig> remote;
};

}  // namespace chests_testing
