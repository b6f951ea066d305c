#pragma once

#include <memory>

#include "core/features/FeatureManager.h"
#include "events/records/WeeklyEventRemoteConfig.h"
#include "platform/system/DateTime.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/TimeZone.h"
#include "tests/core/StoredStateFixture.h"

// The stored-state case with the game clock in a UTC zone, so local times read as set: it starts
// on Friday 2024-03-15 12:00.
class EventTest : public StoredStateTest {
protected:
    void SetUp() override {
        StoredStateTest::SetUp();
        TimeZone::SetLocal(TimeZone::Fixed(TimeSpan(0, 0, 0), "UTC"));
    }

    static void SetNow(DateTime local) { DeviceClock::SetUtcNow(DateTime(local.Ticks(), DateTimeKind::Utc)); }
    static void Advance(TimeSpan span) { DeviceClock::Advance(span); }
};

// The same on a Saturday, with the weekend event's record on; put back to the default record after.
class WeekendEventTest : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        SetNow(DateTime(2024, 3, 16, 10, 0, 0));
        auto record = std::make_shared<WeeklyEventRemoteConfig>();
        record->IsEnabled = true;
        FeatureManager::Configuration().WeeklyEventConfig.Initialize(record);
    }
    void TearDown() override {
        FeatureManager::Configuration().WeeklyEventConfig.Initialize(std::make_shared<WeeklyEventRemoteConfig>());
        EventTest::TearDown();
    }
};
