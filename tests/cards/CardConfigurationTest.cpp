/*
 * Feeds small JSON card catalogues to CardConfiguration and checks the lists, ids, lookups and log
 * lines that result. There are two ways in: Parse builds a new configuration and numbers the cards
 * itself, while ImportFromJson changes an existing one and matches cards by the ids as written.
 * Bad input is expected to end in a log line and a usable configuration, not in an exception. Log
 * and catalogue come from the shared fixture, so a test that compares whole log output first notes
 * how long the log already is.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/CardConfiguration.h"
#include "tests/cards/CardsFixture.h"

namespace {

using cards_testing::CardsTest;
using Trevant::Features::Cards::CardConfiguration;

using CardConfigurationTest = CardsTest;

TEST_F(CardConfigurationTest, LoadingRenumbersByListPositionAndKind) {
    // Both characters carry the id "x" on purpose: the id comes from the position in the list, so
    // duplicates in the text end up as character_1 and character_2.
    const CardConfiguration config = CardConfiguration::Parse(R"({
        "_characters": [{"_id": "x", "_type": 2, "_name": "One"}, {"_id": "x", "_name": "Two"}],
        "_floaties": [{"_id": "f", "_type": 0}],
        "_currencies": [{"_id": "gold", "_currencyType": 2, "_value": 7}],
        "_adsFreePeriods": [{"_id": "calm", "_type": 4, "_seconds": 60}]
    })", "test");
    ASSERT_EQ(config.Characters().size(), 2u);
    EXPECT_EQ(config.Characters()[0]->id, "character_1");
    EXPECT_EQ(config.Characters()[1]->id, "character_2");
    // The kind is expected to match the list a card stands in, also for the second character,
    // which has no _type at all.
    EXPECT_EQ(config.Characters()[0]->type, CardType::Character);
    EXPECT_EQ(config.Floaties()[0]->id, "floatie_1");
    EXPECT_EQ(config.Floaties()[0]->type, CardType::Floatie);
    // A list missing from the text is simply empty; it does not fail the parse.
    EXPECT_TRUE(config.Gliders().empty());
    EXPECT_EQ(config.Currencies()[0]->id, "currency_1");
    EXPECT_EQ(config.Currencies()[0]->currencyType, CurrencyType::Gems);
    EXPECT_EQ(config.Currencies()[0]->value, 7);
    // Ads-free periods keep their authored ids.
    EXPECT_EQ(config.AdsFreePeriods()[0]->id, "calm");
    EXPECT_EQ(config.AdsFreePeriods()[0]->seconds, 60);

    EXPECT_EQ(config.GetCardSettings(CardType::Character, "character_2")->name, "Two");
    // A lookup needs kind and id to agree. The id exists among the characters, but asking for it
    // as a floatie gives null.
    EXPECT_EQ(config.GetCardSettings(CardType::Floatie, "character_2"), nullptr);
    EXPECT_EQ(config.GetCardSettings(CardType::AdsFreePeriod, "calm")->id, "calm");
    // The currency card was written without a _rarity, so it is found under None; the same
    // currency under Rare finds nothing.
    EXPECT_EQ(config.GetCurrencySettings(CardRarity::None, CurrencyType::Gems)->id, "currency_1");
    EXPECT_EQ(config.GetCurrencySettings(CardRarity::Rare, CurrencyType::Gems), nullptr);
}

TEST_F(CardConfigurationTest, ABrokenDefinitionOrFieldIsReportedAndDefaulted) {
    const CardConfiguration config = CardConfiguration::Parse(R"({
        "_characters": [7, {"_name": 3, "_rarity": 9, "_defaultCardCount": 2,
                            "_baseStats": {"_speed": "fast", "_strength": 4}}],
        "_gliders": {"_id": "not a list"}
    })", "test");
    // The number 7 is dropped before numbering. The surviving card is therefore character_1,
    // although the warning below calls it _characters[1], its place in the text.
    ASSERT_EQ(config.Characters().size(), 1u);
    const CardSettings& settings = *config.Characters()[0];
    EXPECT_EQ(settings.id, "character_1");
    EXPECT_EQ(settings.name, "");
    EXPECT_EQ(settings.rarity, CardRarity::None);
    EXPECT_EQ(settings.defaultCardCount, 2);
    // One bad field costs only itself: _speed falls back to 0 while _strength beside it is still
    // read.
    EXPECT_EQ(settings.baseStats.Speed(), 0);
    EXPECT_EQ(settings.baseStats.Strength(), 4);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "CardConfiguration: _characters[0] is not a card definition; it is skipped."));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "CardConfiguration: _rarity of _characters[1] is not valid (9); the default is kept."));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "CardConfiguration: _gliders is not a list; it is left as it was."));

    EXPECT_TRUE(CardConfiguration::Parse("{", "broken.json").Characters().empty());
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "CardConfiguration: broken.json is unreadable: [json.exception.parse_error.101] parse "
                               "error at line 1, column 2: syntax error while parsing object key - unexpected end of "
                               "input; expected string literal"));
}

TEST_F(CardConfigurationTest, TheRemoteImageReplacesTheListsItHasWithIdsAsWritten) {
    auto config = Catalogue();
    std::string error;
    ASSERT_TRUE(config->ImportFromJson(R"({
        "_characters": [{"_id": "character_3", "_name": "Marlin Prime", "_rarity": 3},
                        {"_id": "character_9", "_name": "Nobody"}],
        "_currencies": []
    })", &error));
    // The other characters of the catalogue are gone: a list in the text replaces the whole list
    // and is not merged into it.
    ASSERT_EQ(config->Characters().size(), 1u);
    EXPECT_EQ(config->Characters()[0]->id, "character_3");
    EXPECT_EQ(config->Characters()[0]->name, "Marlin Prime");
    EXPECT_EQ(config->Characters()[0]->type, CardType::Character);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning,
                               "CardConfiguration: the remote card \"character_9\" of _characters is not in the catalogue; it is skipped."));
    // An empty list counts as present and clears the currencies, unlike a list that is left out.
    EXPECT_TRUE(config->Currencies().empty());
    // Lists the text lacks keep their content.
    EXPECT_EQ(config->Floaties().size(), 2u);
    EXPECT_EQ(config->AdsFreePeriods().size(), 1u);

    // Valid JSON that is not an object is refused just like text that breaks off. The broken text
    // names _floaties, so the count of two afterwards shows that a failed import leaves the list
    // alone.
    EXPECT_FALSE(config->ImportFromJson("[1, 2]", &error));
    EXPECT_FALSE(config->ImportFromJson(R"({"_floaties": [)", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(config->Floaties().size(), 2u);
}

TEST_F(CardConfigurationTest, RaritiesAreCountedPerListInOrderOfFirstAppearance) {
    const std::size_t before = log().Lines().size();
    Catalogue()->PrintRaritiesCount();
    std::vector<std::string> lines;
    for (std::size_t i = before; i < log().Lines().size(); ++i) lines.push_back(log().Lines()[i].text);
    // An empty line stands between two lists but not after the last, and the ads-free periods get
    // no section.
    EXPECT_EQ(lines, (std::vector<std::string>{"Characters:", "Common: 2", "Rare: 1", "Epic: 2", "", "Floaties:",
                                               "Common: 1", "Rare: 1", "", "Gliders:", "Common: 1", "Rare: 1", "",
                                               "Currencies:", "Common: 2", "Rare: 1", "Epic: 2"}));
}

}  // namespace
