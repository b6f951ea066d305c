/*
 * Checks a view configuration parsed from JSON, first by direct lookup and then through the card
 * manager's GetView. Templates are resolved by name while parsing, so Parse registers them before
 * it reads the text. The second test assigns `views` before StartManager, so that the manager
 * starts with them.
 */
#include <gtest/gtest.h>

#include "cards/ViewConfiguration.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "tests/cards/CardsFixture.h"

namespace {

using cards_testing::CardsTest;
using Trevant::Features::Cards::ViewConfiguration;

class ViewConfigurationTest : public CardsTest {
protected:
    // The JSON holds deliberate oddities: two sprites for one card type, two entries with the id
    // character_blockboy, and a view that names a template nobody registered.
    ViewConfiguration Parse() {
        world().templates().Register("Boy", [](engine::GameObject&) {});
        world().templates().Register("Blocky", [](engine::GameObject&) {});
        return ViewConfiguration::Parse(R"({
            "_cardTypeSprites": [{"_cardType": 1, "_cardTypeSprite": "icon_floatie"},
                                 {"_cardType": 1, "_cardTypeSprite": "icon_other"}],
            "_characters": [
                {"_id": "character_new_boy", "_type": 2, "_preview": "boy", "_view": "Boy"},
                {"_id": "character_blockboy", "_preview": "blocky", "_view": "Blocky"},
                {"_id": "character_blockboy", "_preview": "second", "_view": "Blocky"}
            ],
            "_currencies": [{"_id": "coins", "_preview": "pile"}],
            "_noAds": [{"_id": "calm", "_view": "Missing"}]
        })", "test", world().templates());
    }
};

TEST_F(ViewConfigurationTest, ViewIdsFindTheirPicturesAndTheFirstEntryWins) {
    const ViewConfiguration views = Parse();
    const auto* boy = views.GetViewSettings(CardType::Character, "character_new_boy");
    ASSERT_NE(boy, nullptr);
    EXPECT_EQ(boy->preview->name(), "boy");
    EXPECT_EQ(boy->view.name(), "Boy");
    EXPECT_EQ(boy->type, CardType::Character);  // the kind of its list
    // Two entries share this id; "blocky" stands before "second" in the list and is the one found.
    EXPECT_EQ(views.GetViewSettings(CardType::Character, "character_blockboy")->preview->name(), "blocky");
    // The lookup stays within the list of the given type: the id exists, but only among the
    // characters.
    EXPECT_EQ(views.GetViewSettings(CardType::Floatie, "character_new_boy"), nullptr);
    // A currency has a preview and nothing to wear; an ads-free view names no known template.
    EXPECT_FALSE(views.GetViewSettings(CardType::Currency, "coins")->view);
    // This entry gives no `_type`, so its kind comes from the list it stands in. It can still be
    // found although its template is unknown; that costs only the logged error.
    EXPECT_EQ(views.GetViewSettings(CardType::AdsFreePeriod, "calm")->type, CardType::AdsFreePeriod);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error,
                               "ViewConfiguration: the template Missing of the view calm is not registered."));
    EXPECT_EQ(views.GetCardTypeSprite(CardType::Floatie)->name(), "icon_floatie");
    EXPECT_EQ(views.GetCardTypeSprite(CardType::Glider), nullptr);
    // A type the configuration has no list for gives null, as an unknown id does.
    EXPECT_EQ(views.GetViewSettings(static_cast<CardType>(7)), nullptr);
}

TEST_F(ViewConfigurationTest, TheBlockyLooksStandInForTheOriginalsWhileTheirFeatureIsOn) {
    views = Parse();
    StartManager();
    // Marlin's view id is the original boy's.
    EXPECT_EQ(manager->GetView("character_3").preview->name(), "boy");
    // Switched on after the manager has started: GetView consults the flag on each call, so the
    // same card changes its look without a restart.
    features->BlockyCharacters.Config().IsEnabled = true;
    EXPECT_EQ(manager->GetView("character_3").preview->name(), "blocky");
    // A card whose view id has no entry: an empty view and an error.
    EXPECT_FALSE(manager->GetView("character_1").view);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "View for card character_1 not found."));
}

}  // namespace
