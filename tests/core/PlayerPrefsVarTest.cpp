/*
 * Tests typed values bound to keys in a key-value store: a read takes the stored entry or falls
 * back to the default given at construction, and a write goes straight to the store. Each test
 * works on the fixture's store and log, either writing through a value and checking the raw entry,
 * or prefilling a raw entry and reading it through a value. Dates and vectors are kept as text, so
 * their tests also cover parsing, rounding and repair.
 */
#include <gtest/gtest.h>

#include "StoredStateFixture.h"
#include "core/prefs/PlayerPrefsBool.h"
#include "core/prefs/PlayerPrefsDateTime.h"
#include "core/prefs/PlayerPrefsFloat.h"
#include "core/prefs/PlayerPrefsInt.h"
#include "core/prefs/PlayerPrefsString.h"
#include "core/prefs/PlayerPrefsVector2.h"
#include "core/prefs/PlayerPrefsVector3.h"
#include "platform/storage/StoredValue.h"

using namespace PlayerPrefsVars;
using engine::storage::StoredValue;

namespace {

class PlayerPrefsVarTest : public StoredStateTest {};

TEST_F(PlayerPrefsVarTest, EachKindKeepsItsStoredForm) {
    PlayerPrefsInt count("Count", 7);
    PlayerPrefsFloat ratio("Ratio", 0.5f);
    PlayerPrefsString name("Name", "none");
    PlayerPrefsBool flag("Flag", false);
    EXPECT_EQ(count.Value(), 7);
    EXPECT_EQ(ratio.Value(), 0.5f);
    EXPECT_EQ(name.Value(), "none");
    EXPECT_FALSE(flag.HasValue());

    // The raw entries matter as much as the values read back, since saved data must stay readable:
    // a bool has no kind of its own and is stored as the int 1 or 0.
    count.SetValue(-3);
    ratio.SetValue(1.25f);
    name.SetValue("Mara");
    flag.SetValue(true);
    EXPECT_EQ(store->Read("Count"), StoredValue::Int(-3));
    EXPECT_EQ(store->Read("Ratio"), StoredValue::Float(1.25f));
    EXPECT_EQ(store->Read("Name"), StoredValue::String("Mara"));
    EXPECT_EQ(store->Read("Flag"), StoredValue::Int(1));
    flag.SetValue(false);
    EXPECT_EQ(store->Read("Flag"), StoredValue::Int(0));

    // Cleaning removes the entry itself, so the next read falls back to the constructor's default
    // 7, not to the last written -3.
    count.Clean();
    EXPECT_FALSE(count.HasValue());
    EXPECT_EQ(count.Value(), 7);
    count.Clean();  // absent: nothing to do
}

// Values bound to one key read the store on every read, so a write through one is seen by all.
TEST_F(PlayerPrefsVarTest, ValuesOfOneKeyAlwaysAgree) {
    PlayerPrefsInt first("Shared", 1);
    PlayerPrefsInt second("Shared", 2);
    EXPECT_EQ(first.Value(), 1) << "absent: each its own default";
    second.SetValue(9);
    EXPECT_EQ(first.Value(), 9);
    PlayerPrefsBool flagA("SharedFlag", false);
    PlayerPrefsBool flagB("SharedFlag", false);
    flagA.SetValue(true);
    EXPECT_TRUE(flagB.Value());
    flagB.Clean();
    EXPECT_FALSE(flagA.HasValue());
}

// A present entry other than 1 reads as false even when the default is true, so the default stands
// in for a missing key and not for an odd value.
TEST_F(PlayerPrefsVarTest, BoolReadsTrueOnlyForOne) {
    PlayerPrefsBool on("On", true);
    EXPECT_TRUE(on.Value()) << "absent key: the default";
    store->Prefill("On", StoredValue::Int(2));
    EXPECT_FALSE(on.Value());
    store->Prefill("On", StoredValue::Int(1));
    EXPECT_TRUE(on.Value());
}

TEST_F(PlayerPrefsVarTest, AutoSaveFlushesEveryWriteOtherwiseTheStoreDecides) {
    PlayerPrefsInt lazy("Lazy", 0, false);
    PlayerPrefsInt eager("Eager", 0, true);
    // Counts are compared with this starting point, so flushes made earlier do not disturb the
    // test.
    const int flushes = store->FlushCount();
    lazy.SetValue(5);
    EXPECT_EQ(lazy.Value(), 5) << "visible at once";
    EXPECT_EQ(store->FlushCount(), flushes);
    EXPECT_TRUE(store->HasPendingWrites());
    eager.SetValue(6);
    EXPECT_EQ(store->FlushCount(), flushes + 1);
    EXPECT_FALSE(store->HasPendingWrites()) << "the flush commits the other write too";
}

TEST_F(PlayerPrefsVarTest, DateReadOfAbsentKeyStoresTheDefault) {
    const DateTime fallback(2020, 1, 2, 3, 4, 5, DateTimeKind::Utc);
    PlayerPrefsDateTime date("When", fallback);
    EXPECT_FALSE(date.HasValue());
    EXPECT_EQ(date.Value(), fallback);
    EXPECT_TRUE(date.HasValue());
    // The date is kept as the decimal text of its binary form, so reading an absent date has a
    // side effect: HasValue turns from false to true.
    EXPECT_EQ(store->Read("When"), StoredValue::String(std::to_string(fallback.ToBinary())));
}

TEST_F(PlayerPrefsVarTest, DateTextIsRepairedOnceIntoBinaryForm) {
    store->Prefill("When", StoredValue::String("12/31/2024 23:59:00"));
    PlayerPrefsDateTime date("When", DateTime::MinValue());
    const DateTime expected(2024, 12, 31, 23, 59, 0);
    EXPECT_EQ(date.Value(), expected);
    // The first read fails on the binary form, logs one error, parses the text as a date and
    // writes the binary form back.
    EXPECT_EQ(log().ErrorCount(), 1u);
    EXPECT_TRUE(log().Lines().back().text.starts_with("Error on loading DateTime from binary: "));
    EXPECT_EQ(store->Read("When"), StoredValue::String(std::to_string(expected.ToBinary())));
    EXPECT_EQ(date.Value(), expected);
    EXPECT_EQ(log().ErrorCount(), 1u) << "read directly the second time";
}

TEST_F(PlayerPrefsVarTest, LocalDateReadsAsTheSameInstantInAnotherZone) {
    const DateTime local = DeviceClock::Now();
    PlayerPrefsDateTime date("When", DateTime::MinValue());
    date.SetValue(local);
    // The zone changes between write and read. The instant is noon UTC, so the same entry must now
    // read as hour 12 - 5 = 7.
    TimeZone::SetLocal(TimeZone::Fixed(TimeSpan(-5, 0, 0), "UTC-5"));
    const DateTime read = date.Value();
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read.ToUniversalTime(), DateTime(2024, 3, 15, 12, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(read.Hour(), 7);
}

TEST_F(PlayerPrefsVarTest, VectorsAreWrittenWithTwoDecimalsAndAPoint) {
    // This culture writes a decimal comma, which would clash with the comma between components if
    // the text followed the current culture.
    ASSERT_TRUE(engine::system::CultureInfo::SetCurrent("de-DE"));
    PlayerPrefsVector3 position("Position", engine::Vector3(1.234f, -2.0f, 0.005f));
    EXPECT_EQ(position.Value(), engine::Vector3(1.23f, -2.0f, 0.01f)) << "the default goes through the text too";
    EXPECT_FALSE(position.HasValue());
    position.SetValue(engine::Vector3(10.5f, -0.25f, 3.0f));
    EXPECT_EQ(store->Read("Position"), StoredValue::String("(10.50, -0.25, 3.00)"));
    EXPECT_EQ(position.Value(), engine::Vector3(10.5f, -0.25f, 3.0f));

    PlayerPrefsVector2 offset("Offset", engine::Vector2(0.0f, 0.0f));
    offset.SetValue(engine::Vector2(-1.5f, 2.125f));
    // 2.125 becomes 2.13, so halves round away from zero; rounding to the even digit would give
    // 2.12. The loss is permanent, as the next read shows.
    EXPECT_EQ(store->Read("Offset"), StoredValue::String("(-1.50, 2.13)"));
    EXPECT_EQ(offset.Value(), engine::Vector2(-1.5f, 2.13f));

    // One component where two are needed makes the whole text unreadable, so no partial vector
    // with x = 1 comes back.
    store->Prefill("Offset", StoredValue::String("(1.0)"));
    EXPECT_EQ(offset.Value(), engine::Vector2(0.0f, 0.0f)) << "unreadable: the default, logged";
    EXPECT_EQ(log().ErrorCount(), 1u);
}

}  // namespace
