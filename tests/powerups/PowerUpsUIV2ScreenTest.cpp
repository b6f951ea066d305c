// The texts of the V2 power-up screen's toasters.

#include <gtest/gtest.h>

#include <string>

#include "platform/i18n/Localization.h"
#include "platform/storage/KeyValueStore.h"
#include "powerups/PowerUpsUIV2Screen.h"
#include "tests/powerups/PowerUpsFixture.h"

namespace powerups_testing {
namespace {

// The toast gives the gain of an upgrade and the description gives the total: Freeze at stored
// level 1 toasts "+0.5s" here, while the translated description in the next test shows 3.5s for
// that same level.
TEST_F(PowerUpsFixture, ToasterTextsShowTheAddedEffectAndTheFallbackDescriptions) {
    MakeManager();
    engine::storage::KeyValueStore::SetInt(PowerUpsManager::GetPlayerPrefPowerUpKey(Type::Freeze), 1);
    engine::storage::KeyValueStore::SetInt(PowerUpsManager::GetPlayerPrefPowerUpKey(Type::Ghost), 1);
    engine::storage::KeyValueStore::SetInt(PowerUpsManager::GetPlayerPrefPowerUpKey(Type::RubberDuck), 0);
    EXPECT_EQ(PowerUpsUIV2Screen::GetUpgradeToasterLocalizedText(Type::Freeze), "+0.5s");
    EXPECT_EQ(PowerUpsUIV2Screen::GetUpgradeToasterLocalizedText(Type::RubberDuck), "+3 duck");
    // No translations loaded: the built-in English texts.
    EXPECT_EQ(PowerUpsUIV2Screen::GetPowerUpDescriptionText(Type::Ghost), "Become a ghost for 3.5s");
    EXPECT_EQ(PowerUpsUIV2Screen::GetPowerUpDescriptionText(Type::None), "");
}

TEST_F(PowerUpsFixture, TranslatedDescriptionsTakeTheirValueWhereThePlaceholderStands) {
    using engine::i18n::Localization;
    // The language must exist and be selected before the lookups, because the cases store their
    // translations under the name "English".
    Localization::AddLanguage({"English", "en", true});
    Localization::SetLanguage("English");
    struct Case {
        Type type;
        const char* term;
        const char* translation;
        const char* shown;
    };
    // One case for each path: a translation with the placeholder gets the value put in, one
    // without it is shown unchanged, and a blank one counts as missing. Giant therefore falls back
    // to the built-in sentence, with its value still filled in.
    const Case cases[] = {{Type::Freeze, "POWERUP_FREEZE_DESCRIPTION", "Freeze them for {[x]}s", "Freeze them for 3.5s"},
                          {Type::Shock, "POWERUP_SHOCK_DESCRIPTION", "Zap them all", "Zap them all"},
                          {Type::Giant, "POWERUP_GIANT_DESCRIPTION", "  ", "Become a giant for 3s"}};
    for (const Case& c : cases) Localization::SetTranslation(c.term, "English", c.translation);
    engine::storage::KeyValueStore::SetInt(PowerUpsManager::GetPlayerPrefPowerUpKey(Type::Freeze), 1);
    MakeManager();
    for (const Case& c : cases) EXPECT_EQ(PowerUpsUIV2Screen::GetPowerUpDescriptionText(c.type), c.shown);
    // Localization is reached through static calls, so its contents would outlive this test. The
    // test above expects the built-in texts and needs the translations gone.
    Localization::Clear();
}

TEST(PowerUpsUIV2ScreenText, APlaceholderIsReplacedWhereverItStandsAndTheRestIsKept) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // Two placeholders in one text check that replacement goes on after the first match.
    for (const Case c : {Case{"Freeze for {[x]}s", "Freeze for 2.5s"}, Case{"{[x]} and {[x]}", "2.5 and 2.5"},
                         Case{"No value here", "No value here"}, Case{"", ""}})
        EXPECT_EQ(PowerUpsUIV2Screen::GetPlaceholderReplaced(c.input, "{[x]}", "2.5"), c.expected) << c.input;
}

}  // namespace
}  // namespace powerups_testing
