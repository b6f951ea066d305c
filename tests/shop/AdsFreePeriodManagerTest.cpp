/*
 * Checks ads-free periods granted in seconds: how the end is stored, extended, found again after a
 * restart and shown by the countdown label. DeviceClock::Advance moves the clock the stored end is
 * measured against, while StepSeconds runs the frames in which the manager and the label look at
 * it. A test that expects a running period to end therefore does both, in that order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/system/TimeSpan.h"
#include "platform/ui/TextLabel.h"
#include "shop/NoAdsFreePeriodTimer.h"
#include "tests/shop/AdsGateFixture.h"

namespace {

using engine::storage::KeyValueStore;
using engine::system::DateTime;
using engine::system::DeviceClock;
using engine::system::TimeSpan;

class AdsFreePeriodTest : public shop_test::AdsGateTest {
protected:
    AdsFreePeriodManager& Period(AdsController& gate) { return *gate.GetAdsFreePeriodManager(); }
    // The end is kept as text holding DateTime's binary number. std::stoll throws when the text
    // has no number, so call this only while a period is stored.
    static DateTime StoredEnd() {
        return DateTime::FromBinary(std::stoll(KeyValueStore::GetString(AdsFreePeriodManager::AdsFreeEndTimeKey)));
    }
};

TEST_F(AdsFreePeriodTest, ExtendsFromAFutureEndAndRestartsFromNowAfterAPastOne) {
    AdsController& gate = Boot(AdsConfig{});
    AdsFreePeriodManager& period = Period(gate);
    int starts = 0, ends = 0;
    auto started = period.PeriodStartEvent.Subscribe([&] { ++starts; });
    auto ended = period.PeriodEndEvent.Subscribe([&] { ++ends; });
    const DateTime first = DeviceClock::UtcNow();

    period.StartAdsFreePeriod(0);
    period.StartAdsFreePeriod(-5);
    EXPECT_FALSE(KeyValueStore::HasKey(AdsFreePeriodManager::AdsFreeEndTimeKey)) << "only positive grants count";
    EXPECT_DOUBLE_EQ(gate.AdsFreeTimeRemainingInSeconds(), -1.0);

    gate.StartFreePeriod(3600);
    DeviceClock::Advance(TimeSpan::FromSeconds(600));
    gate.StartFreePeriod(3600);
    EXPECT_EQ(StoredEnd(), first.AddSeconds(7200)) << "the second card counts from the stored end";
    EXPECT_NEAR(gate.AdsFreeTimeRemainingInSeconds(), 6600.0, 1.0);
    EXPECT_TRUE(KitAds().AreAdsOff());
    EXPECT_EQ(starts, 2);

    DeviceClock::Advance(TimeSpan::FromSeconds(6601));
    // The stored end is now 1 s past, but the period ends only when a frame runs the check, so
    // more than a second is stepped.
    StepSeconds(1.5);
    EXPECT_EQ(ends, 1) << "the once-a-second check found the end";
    EXPECT_FALSE(KitAds().AreAdsOff());
    EXPECT_FALSE(KeyValueStore::HasKey(AdsFreePeriodManager::AdsFreeEndTimeKey));

    // An end stored but already past (the check had no frame to run): a new grant counts from now.
    gate.StartFreePeriod(60);
    DeviceClock::Advance(TimeSpan::FromSeconds(120));
    gate.StartFreePeriod(60);
    // Adding to the old end would be worth nothing: it lies 60 s back, so 60 s more would end
    // right now.
    EXPECT_EQ(StoredEnd(), DeviceClock::UtcNow().AddSeconds(60));
}

TEST_F(AdsFreePeriodTest, LoadFindsTheStoredPeriodRunningExpiredOrUnreadable) {
    Boot(AdsConfig{}).StartFreePeriod(3600);
    DeviceClock::Advance(TimeSpan::FromSeconds(1000));
    ResetWorld();
    AdsController& gate = Boot(AdsConfig{});
    EXPECT_TRUE(Period(gate).IsAdsFreePeriodActive());
    EXPECT_NEAR(gate.AdsFreeTimeRemainingInSeconds(), 2600.0, 1.0) << "the true time left after a restart";
    EXPECT_TRUE(KitAds().AreAdsOff());

    // The first pass moves 3000 s on with 2600 s left, so the end is 400 s past; the second spoils
    // the end stored by the 10 s grant that closes the first pass.
    for (const bool unreadable : {false, true}) {
        if (unreadable) KeyValueStore::SetString(AdsFreePeriodManager::AdsFreeEndTimeKey, "soon");
        else DeviceClock::Advance(TimeSpan::FromSeconds(3000));
        ResetWorld();
        AdsController& next = Boot(AdsConfig{});
        EXPECT_FALSE(Period(next).IsAdsFreePeriodActive());
        EXPECT_FALSE(KitAds().AreAdsOff()) << (unreadable ? "unreadable" : "expired");
        EXPECT_FALSE(KeyValueStore::HasKey(AdsFreePeriodManager::AdsFreeEndTimeKey));
        next.StartFreePeriod(10);
    }
}

TEST_F(AdsFreePeriodTest, ABoughtNoAdsOutlivesAPeriod) {
    AdsController& gate = Boot(AdsConfig{});
    // Switched off before the grant, so the period's end must not turn the ads back on as it does
    // for a period alone.
    KitAds().SwitchAdsOff();  // the no-ads purchase
    gate.StartFreePeriod(5);
    DeviceClock::Advance(TimeSpan::FromSeconds(10));
    StepSeconds(1.5);
    EXPECT_FALSE(Period(gate).IsAdsFreePeriodActive());
    EXPECT_TRUE(KitAds().AreAdsOff());
    ResetWorld();
    Boot(AdsConfig{});
    EXPECT_TRUE(KitAds().AreAdsOff()) << "a start without a period leaves the bought switch alone";
}

}  // namespace

namespace {

// Under a minute seconds round up, and 59.5 gives 60s because the unit is picked before rounding.
// From a minute on they are cut: 245.9 gives 4m 05s, not 06. Hours drop the seconds and do not
// turn into days, so 90000 gives 25h 00m.
TEST(NoAdsFreePeriodTimerFormat, WholeUnitsWithSecondsRoundedUp) {
    const struct {
        double seconds;
        const char* shown;
    } cases[] = {{-3.0, "0s"}, {0.0, "0s"}, {58.2, "59s"}, {59.5, "60s"}, {60.0, "1m 00s"},
                 {245.9, "4m 05s"}, {3599.9, "59m 59s"}, {3725.0, "1h 02m"}, {90000.0, "25h 00m"}};
    for (const auto& c : cases) EXPECT_EQ(NoAdsFreePeriodTimer::FormatTimeLeft(c.seconds), c.shown) << c.seconds;
}

TEST_F(AdsFreePeriodTest, TimerShowsARunningPeriodAlsoWhenItStartedFirst) {
    AdsController& gate = Boot(AdsConfig{});
    // The period starts before the timer exists, so the timer has missed the start event and must
    // ask for the current state.
    gate.StartFreePeriod(3725);
    engine::GameObject& object = CreateObject("Timer");
    auto& timer = object.AddComponent<NoAdsFreePeriodTimer>();
    timer._container = &CreateObject("Container", &object.transform());
    timer._text = &CreateObject("Text", &object.transform()).AddComponent<engine::ui::TextLabel>();
    StepFrames(1);
    EXPECT_TRUE(timer._container->activeSelf());
    EXPECT_EQ(timer._text->text(), "1h 02m");
    DeviceClock::Advance(TimeSpan::FromSeconds(3700));
    StepSeconds(1.5);
    EXPECT_EQ(timer._text->text(), "25s");
    DeviceClock::Advance(TimeSpan::FromSeconds(30));
    StepSeconds(1.5);
    EXPECT_FALSE(timer.IsPeriodActive());
    EXPECT_FALSE(timer._container->activeSelf());
}

}  // namespace
