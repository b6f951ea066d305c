#pragma once

#include "platform/system/CultureInfo.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/TimeZone.h"

#include <gtest/gtest.h>

// Every case starts with the headless defaults: en-US, a fixed UTC+0 zone, the clock running.
class SystemFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::system::CultureInfo::ResetCurrent();
        engine::system::TimeZone::SetLocal(engine::system::TimeZone::Utc());
        engine::system::DeviceClock::UseSystemClock();
    }
    void TearDown() override {
        engine::system::CultureInfo::ResetCurrent();
        engine::system::TimeZone::ResetLocal();
        engine::system::DeviceClock::UseSystemClock();
    }

    // Central European rule: +1 h, +2 h from the last Sunday of March 02:00 to the last Sunday of
    // October 03:00 (wall clock).
    static std::shared_ptr<const engine::system::TimeZone> Berlin() {
        using engine::system::TimeSpan;
        return engine::system::TimeZone::WithDaylightRule("Central European", TimeSpan(1, 0, 0), TimeSpan(1, 0, 0),
                                                          {3, 5, 0, TimeSpan(2, 0, 0)}, {10, 5, 0, TimeSpan(3, 0, 0)});
    }
};
