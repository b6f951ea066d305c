/*
 * Exercises term lookup, language selection, change notification, parameter substitution and table
 * loading through the static Localization calls. The state behind them is shared by the whole
 * process, so each test clears it before and after its work. The system language is set before a
 * table is loaded, because loading picks the current language from it. Within a test, later checks
 * build on the language chosen by earlier ones, so their order matters.
 */
#include "platform/i18n/Localization.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using engine::i18n::Language;
using engine::i18n::Localization;

namespace {

// Column i of a term belongs to entry i of "languages", so "Jugar ya" is the es-MX text and
// "Jugar" the es one. "Short" has fewer columns than there are languages, and "Blank" mixes empty
// cells with one that holds only spaces.
constexpr const char* kTable = R"json({
  "languages": [
    {"name": "English", "code": "en"},
    {"name": "German", "code": "de", "enabled": false},
    {"name": "Spanish (Mexico)", "code": "es-MX"},
    {"name": "Spanish", "code": "es"},
    {"name": "Russian", "code": "ru"}
  ],
  "terms": {
    "Menu/Play": ["Play", "Spielen", "Jugar ya", "Jugar", "Играть"],
    "Blank": ["Blank", "", "   ", "", ""],
    "Short": ["Only English"],
    "Reward": ["You got {[x]} coins, {[PERCENTAGE]}% more! {[Unknown]}", "", "", "", "Вы получили {[x]} 😀"]
  }
})json";

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Clear();
        // Fixed before loading so that the starting language does not depend on the locale of the
        // machine running the tests.
        Localization::SetSystemLanguage("English");
        ASSERT_TRUE(Localization::LoadText(kTable));
    }
    void TearDown() override { Localization::Clear(); }
};

TEST_F(LocalizationTest, TermsInTheCurrentLanguage) {
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    EXPECT_EQ(Localization::GetTranslation("Menu/Play"), "Play");
    ASSERT_TRUE(Localization::SetLanguage("Russian"));
    EXPECT_EQ(Localization::CurrentLanguageCode(), "ru");
    EXPECT_EQ(Localization::GetTranslation("Menu/Play"), "Играть");
    // Missing or blank answers empty so the caller falls back.
    EXPECT_EQ(Localization::GetTranslation("Blank"), "");
    // Russian is the fifth column and "Short" has one, so the lookup runs past its list and
    // answers empty, while HasTerm still reports the term as known.
    EXPECT_EQ(Localization::GetTranslation("Short"), "");
    EXPECT_EQ(Localization::GetTranslation("Nope"), "");
    EXPECT_TRUE(Localization::HasTerm("Short"));
    ASSERT_EQ(Localization::Languages().size(), 5u);
    // A disabled language stays in the list at its table index; it is only selection that refuses
    // it.
    EXPECT_FALSE(Localization::Languages()[1].enabled);
}

TEST_F(LocalizationTest, LanguageMatchingSkipsDisabledAndTakesRegionalVariants) {
    struct Case {
        const char* name;
        bool found;
        const char* current;
    } cases[] = {
        {"russian", true, "Russian"},
        {"Spanish", true, "Spanish (Mexico)"},  // the regional variant comes first in the table
        {"SPANISH (mexico)", true, "Spanish (Mexico)"},
        {"German", false, "Spanish (Mexico)"},  // disabled: nothing changes
        {"Span", false, "Spanish (Mexico)"},
        {"", false, "Spanish (Mexico)"},
        {"English", true, "English"},
    };
    // The rows share one state: a refused row expects the language left by the last accepted one,
    // so reordering rows changes the expected values.
    for (const auto& c : cases) {
        EXPECT_EQ(Localization::SetLanguage(c.name), c.found) << c.name;
        EXPECT_EQ(Localization::CurrentLanguage(), c.current) << c.name;
    }
}

TEST_F(LocalizationTest, LanguageChangedIsRaisedOnChangeOnly) {
    int raised = 0;
    auto subscription = Localization::LanguageChanged().Subscribe([&] { ++raised; });
    EXPECT_TRUE(Localization::SetLanguage("Russian"));
    // The same language in another letter case succeeds without counting as a change, so one
    // notification comes out of three calls.
    EXPECT_TRUE(Localization::SetLanguage("russian"));
    EXPECT_FALSE(Localization::SetLanguage("German"));
    EXPECT_EQ(raised, 1);
}

TEST_F(LocalizationTest, NamedParameters) {
    const std::map<std::string, std::string> values{{"x", "25"}, {"PERCENTAGE", "10"}};
    // A placeholder with no entry in the map stays as written.
    EXPECT_EQ(Localization::ApplyParameters(Localization::GetTranslation("Reward"), values),
              "You got 25 coins, 10% more! {[Unknown]}");
    ASSERT_TRUE(Localization::SetLanguage("Russian"));
    EXPECT_EQ(Localization::ApplyParameters(Localization::GetTranslation("Reward"), values), "Вы получили 25 😀");
    EXPECT_EQ(Localization::ApplyParameters("open {[x", values), "open {[x");
}

TEST(LocalizationLoading, DeviceLanguageFilesAndBadInput) {
    Localization::Clear();
    ::setenv("LANG", "de_DE.UTF-8", 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    // LC_ALL and LC_MESSAGES take precedence over LANG, so they are unset to let LANG alone
    // decide.
    EXPECT_EQ(Localization::SystemLanguage(), "German");
    ::setenv("LANG", "C", 1);
    EXPECT_EQ(Localization::SystemLanguage(), "English");

    const auto dir = std::filesystem::temp_directory_path() / ("sd-i18n-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before LoadFolder reads it.
    std::ofstream(dir / "a.json") << R"({"languages":[{"name":"English"},{"name":"French"}],"terms":{"Yes":["Yes","Oui"]}})";
    std::ofstream(dir / "b.json") << R"({"languages":[{"name":"French"}],"terms":{"No":["Non"]}})";
    std::ofstream(dir / "c.json") << R"({"languages":[ broken )";
    Localization::SetSystemLanguage("French");
    engine::LogCapture log;
    // The broken file costs one logged error and does not stop the other two. The only column of
    // b.json is French, so it has to be matched by language name: "No" answers "Non" although
    // French is second in the merged list.
    EXPECT_EQ(Localization::LoadFolder(dir), 2);
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_EQ(Localization::CurrentLanguage(), "French");  // the device language, found in the table
    EXPECT_EQ(Localization::GetTranslation("Yes"), "Oui");
    EXPECT_EQ(Localization::GetTranslation("No"), "Non");
    EXPECT_EQ(Localization::Languages().size(), 2u);
    EXPECT_FALSE(Localization::LoadText(R"({"terms":{}})"));
    EXPECT_FALSE(Localization::LoadFile(dir / "missing.json"));
    std::filesystem::remove_all(dir);
    Localization::Clear();
}

TEST(LocalizationLoading, TablesBuiltInCode) {
    Localization::Clear();
    Localization::SetSystemLanguage("Greek");
    Localization::AddLanguage({"English", "en", true});
    Localization::SetTranslation("Hello", "English", "Hello");
    // Greek is never passed to AddLanguage; naming it here is enough for SetLanguage to find it.
    Localization::SetTranslation("Hello", "Greek", "Γειά");
    EXPECT_EQ(Localization::CurrentLanguage(), "English");  // Greek did not exist yet when English came
    ASSERT_TRUE(Localization::SetLanguage("Greek"));
    EXPECT_EQ(Localization::GetTranslation("Hello"), "Γειά");
    Localization::Clear();
}

}  // namespace
