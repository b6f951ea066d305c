/*
 * Checks a console that shows, runs and writes the registered members of a plain options object.
 * The fixture registers the type, then hands the console the object with a list giving four
 * members a category and some of them a range. The tests act through the console or its widgets
 * and read the struct to see the effect. The last test skips registration and expects one logged
 * error and an empty console.
 */
#include "platform/console/OptionsConsole.h"

#include "platform/runtime/Log.h"
#include "platform/system/TypeRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::console {
namespace {

struct CheatOptions {
    int botCount = 8;
    float timeScale = 1.0f;
    bool godMode = false;
    std::string nickname = "Player";  // text: not shown
    int resets = 0;
    void ResetAll() { ++resets; }
    void Give(int amount) { resets += amount; }  // needs an argument: not shown
};

void RegisterCheatOptions() {
    system::TypeRegistry::Register<CheatOptions>("CheatOptions")
        .Field("botCount", &CheatOptions::botCount)
        .Field("timeScale", &CheatOptions::timeScale)
        .Field("godMode", &CheatOptions::godMode)
        .Field("nickname", &CheatOptions::nickname)
        .Method("ResetAll", &CheatOptions::ResetAll)
        .Method("Give", &CheatOptions::Give);
}

struct OptionsCase : ::testing::Test {
    void SetUp() override {
        // Must run before SetOptions: an options object whose type is not registered yields no
        // categories, only an error.
        RegisterCheatOptions();
        console.SetOptions(options, {{"timeScale", "aa_Time", std::pair{0.0, 4.0}},
                                     {"botCount", "b_Race", std::pair{1.0, 32.0}},
                                     {"ResetAll", "a_Tools", std::nullopt},
                                     {"godMode", "b_Race", std::nullopt}});
    }
    void TearDown() override { system::TypeRegistry::Unregister(typeid(CheatOptions)); }
    CheatOptions options;
    OptionsConsole console;
};

TEST_F(OptionsCase, CategoriesSortIgnoringCaseAndEntriesKeepTheirOrder) {
    // The second characters decide: in ASCII '_' is 95 and 'a' is 97, so a_Tools precedes aa_Time.
    // Folding to upper case would make the letter 65 and swap the two.
    EXPECT_EQ(console.Categories(), (std::vector<std::string>{"a_Tools", "aa_Time", "b_Race"}));
    EXPECT_EQ(console.Entries("b_Race"), (std::vector<std::string>{"botCount", "godMode"}));
    EXPECT_TRUE(console.Entries("Default").empty()) << "text fields and operations with arguments stay out";
    ASSERT_EQ(console.Root().Children().size(), 3u);
    const Widget* bots = console.Root().Find("b_Race/botCount");
    ASSERT_NE(bots, nullptr);
    EXPECT_EQ(bots->Kind(), WidgetKind::NumberField);
    EXPECT_EQ(bots->Value(), "8");
    EXPECT_EQ(console.Root().Find("godMode")->Kind(), WidgetKind::Checkbox);
}

TEST_F(OptionsCase, InvokesOperationsAndWritesClampedValues) {
    EXPECT_TRUE(console.Root().Find("ResetAll")->Press());
    EXPECT_EQ(options.resets, 1);
    EXPECT_TRUE(console.Invoke("ResetAll"));
    EXPECT_EQ(options.resets, 2);
    EXPECT_FALSE(console.Invoke("Give"));

    // A number outside the range still counts as accepted: 100 becomes 32 and the call returns
    // true. Text that is not a whole number returns false and leaves the 32 in place.
    EXPECT_TRUE(console.SetValue("botCount", "100"));
    EXPECT_EQ(options.botCount, 32) << "clamped to the range";
    EXPECT_FALSE(console.SetValue("botCount", "2.5")) << "an int takes whole numbers only";
    EXPECT_FALSE(console.SetValue("botCount", "many"));
    EXPECT_EQ(options.botCount, 32);
    EXPECT_TRUE(console.SetValue("timeScale", "0.5"));
    EXPECT_FLOAT_EQ(options.timeScale, 0.5f);

    Widget* field = console.Root().Find("timeScale");
    field->Type("-3");
    field->Press();
    EXPECT_FLOAT_EQ(options.timeScale, 0.0f);
    // Brings the widget's text in line with the stored value, so the field reads 0 and not the
    // typed -3.
    console.Refresh();
    EXPECT_EQ(field->Value(), "0");

    EXPECT_TRUE(console.Root().Find("godMode")->Press());
    EXPECT_TRUE(options.godMode);
    EXPECT_EQ(console.GetValue("godMode"), "True");
}

TEST(OptionsConsoleTest, AnUnregisteredTypeIsLoggedAndShowsNothing) {
    struct Unknown {
        int x = 0;
    } unknown;
    LogCapture capture;
    OptionsConsole console;
    console.SetOptions(unknown);
    EXPECT_FALSE(console.HasOptions());
    EXPECT_TRUE(console.Categories().empty());
    EXPECT_EQ(capture.ErrorCount(), 1u);
}

}  // namespace
}  // namespace engine::console
