#pragma once

#include <memory>

#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueDatabase.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DateTime.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/TimeZone.h"

// A fresh world and in-memory store per case, the game clock in a UTC zone so local times read as
// set. Everything is put back afterwards.
class EventTest : public engine::testing::WorldTest {
protected:
    using DateTime = engine::system::DateTime;
    using DateTimeKind = engine::system::DateTimeKind;
    using TimeSpan = engine::system::TimeSpan;

    void SetUp() override {
        store = engine::storage::KeyValueStore::UseInMemory();
        engine::system::TimeZone::SetLocal(engine::system::TimeZone::Fixed(TimeSpan(0, 0, 0), "UTC"));
        SetNow(DateTime(2024, 3, 15, 12, 0, 0));  // a Friday
    }
    void TearDown() override {
        engine::system::DeviceClock::UseSystemClock();
        engine::system::TimeZone::ResetLocal();
        engine::storage::KeyValueStore::SetCurrent(nullptr);
    }

    static void SetNow(DateTime local) {
        engine::system::DeviceClock::SetUtcNow(DateTime(local.Ticks(), DateTimeKind::Utc));
    }
    static void Advance(TimeSpan span) { engine::system::DeviceClock::Advance(span); }

    std::shared_ptr<engine::storage::KeyValueDatabase> store;
};
