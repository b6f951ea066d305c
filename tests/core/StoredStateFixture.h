#pragma once

#include <memory>

#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueDatabase.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/CultureInfo.h"
#include "platform/system/DateTime.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/TimeZone.h"

// A fresh world and in-memory store per case, with the device clock fixed at Friday 2024-03-15
// 12:00 UTC in a UTC+2 zone. Everything is put back afterwards.
class StoredStateTest : public engine::testing::WorldTest {
protected:
    using DateTime = engine::system::DateTime;
    using DateTimeKind = engine::system::DateTimeKind;
    using TimeSpan = engine::system::TimeSpan;
    using DeviceClock = engine::system::DeviceClock;
    using TimeZone = engine::system::TimeZone;
    using KeyValueStore = engine::storage::KeyValueStore;

    void SetUp() override {
        store = KeyValueStore::UseInMemory();
        TimeZone::SetLocal(TimeZone::Fixed(TimeSpan(2, 0, 0), "UTC+2"));
        DeviceClock::SetUtcNow(DateTime(2024, 3, 15, 12, 0, 0, DateTimeKind::Utc));
    }
    void TearDown() override {
        DeviceClock::UseSystemClock();
        TimeZone::ResetLocal();
        engine::system::CultureInfo::ResetCurrent();
        KeyValueStore::SetCurrent(nullptr);
    }

    std::shared_ptr<engine::storage::KeyValueDatabase> store;
};
