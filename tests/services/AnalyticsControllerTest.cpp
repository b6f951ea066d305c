/*
 * Checks what the analytics controller hands to the kit: the default context taken from wallet,
 * cards and cups, and the events for transactions, races, missions and features. The fixture
 * creates real managers over an in-memory store; a test changes their state, calls the controller
 * or the wallet, and reads the recorded events back through the kit. Key order counts, so tables
 * are often compared as lists of keys. Recorded events pile up until ClearEvents, which is why
 * tests with several steps clear them in between.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardConfiguration.h"
#include "cards/CardData.h"
#include "cards/CardManager.h"
#include "collection/missions/MissionsData.h"
#include "core/currency/CurrencyManager.h"
#include "core/currency/TransactionInfo.h"
#include "core/data/DataManager.h"
#include "core/events/EventData.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "modes/CupManager.h"
#include "platform/json/Json.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "race/RaceManager.h"
#include "services/AnalyticsController.h"

namespace {

using engine::kit::AnalyticsEvent;
using engine::storage::KeyValueStore;
using Properties = AnalyticsController::Properties;
using Trevant::Features::Cards::CardData;
using Trevant::Features::Cards::CardManager;
using Tracking::TransactionItem;
using Tracking::TransactionPlacement;
using Tracking::TransactionSubPlacement;

// The order is part of the expectation: it is the order in which the context lists them, and it
// isn't alphabetical.
const std::vector<std::string> kDefaultKeys{"coin_balance", "gem_balance", "skipit_balance", "xp_balance",
                                            "character",    "glider",      "floatie",        "level",
                                            "cup_index",    "race_number"};

// Yields the keys in the order the table iterates them. Comparing the result with a list therefore
// catches a moved key as well as a missing or additional one.
std::vector<std::string> Keys(const Properties& table) {
    std::vector<std::string> keys;
    for (const auto& item : table.items()) keys.push_back(item.key());
    return keys;
}

// Works on a copy, so the shared default list stays as it is. The extra keys go behind the
// defaults, where events are expected to add their own.
std::vector<std::string> DefaultKeysAnd(const std::vector<std::string>& extra) {
    std::vector<std::string> keys = kDefaultKeys;
    keys.insert(keys.end(), extra.begin(), extra.end());
    return keys;
}

// The name differs from the id (a1 gets a1_name), so a test that expects ids would notice names in
// their place.
std::shared_ptr<CardData> Card(const std::string& id, CardType type) {
    auto settings = std::make_shared<CardSettings>();
    settings->id = id;
    settings->name = id + "_name";
    settings->type = type;
    return std::make_shared<CardData>(settings);
}

class AnalyticsControllerTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // Comes before any manager is created, so the values they store go to memory rather than
        // to a real store.
        KeyValueStore::UseInMemory();
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        FeatureManager::Initialize([] { return 1; });
        wallet = &CreateObject("Wallet").AddComponent<CurrencyManager>();
        // A catalogue of no owned cards: each case hands out the copies that select its items.
        engine::GameObject& cardsObject = CreateObject("Cards");
        // Inactive until the catalogue is assigned, so the manager wakes with it in place.
        cardsObject.SetActive(false);
        cards = &cardsObject.AddComponent<CardManager>();
        // The test cases address the items by kind and number, such as character_2 or glider_1,
        // not by the _id values in this text.
        cards->_cardConfiguration = std::make_shared<Trevant::Features::Cards::CardConfiguration>(
            Trevant::Features::Cards::CardConfiguration::Parse(
                R"({"_characters": [{"_name": "Sunny", "_id": "a"}, {"_name": "Coral", "_id": "b"}],
                    "_floaties": [{"_name": "Ring", "_id": "r"}], "_gliders": [{"_name": "Kite", "_id": "k"}]})",
                "test"));
        cardsObject.SetActive(true);
        // The career is built when its manager is created, from the cups set before.
        engine::GameObject& cupsObject = CreateObject("Cups");
        cupsObject.SetActive(false);
        cups = &cupsObject.AddComponent<CupManager>();
        cups->cupConfiguration = std::make_shared<CupConfiguration>();
        for (const char* name : {"Bronze", "Silver", "Gold"}) cups->cupConfiguration->_cupSettings.push_back({name, name, 3});
        cupsObject.SetActive(true);
    }

    engine::kit::Analytics& Kit() { return KelmorTarvo::Kit().GetAnalytics(); }
    // Expects exactly one event of the kind. A wrong count is recorded as a failure without ending
    // the test: with no event the caller gets a shared empty one, with several the last. The
    // reference leads to an event the kit holds, so a caller copies the line if it needs it after
    // ClearEvents.
    const AnalyticsEvent& Only(std::string_view kind) {
        static const AnalyticsEvent none{};
        const auto events = Kit().EventsOfKind(kind);
        EXPECT_EQ(events.size(), 1u) << kind;
        return events.empty() ? none : *events.back();
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    CurrencyManager* wallet = nullptr;
    CardManager* cards = nullptr;
    CupManager* cups = nullptr;
};

// The default context for a table of game states: balances, selected items (missing ones empty)
// and the career position, in the listed key order.
TEST_F(AnalyticsControllerTest, DefaultContextFollowsTheGameState) {
    struct Case {
        const char* what;
        int coins, gems, skipits, xp;
        std::vector<const char*> given;  // a first copy, which selects the card
        int cupNumber;
        std::vector<int> progress;  // of each cup
        const char* character;
        const char* glider;
        const char* floatie;
        int cupIndex;
        const char* raceNumber;
    };
    // The rows run in sequence on one world, and cards handed out stay owned: the third row is
    // given no glider but still expects glider_1 from the second. Its cup index is 2 - 1 = 1 and
    // its race number 3 + 2 = 5, the 3 given to the first cup in SetUp plus the second cup's
    // progress. In the second row cup 4 wraps to (4 - 1) mod 3 = 0, where progress 1 gives race 1.
    const Case cases[] = {
        {"first launch", 0, 0, 0, 0, {}, 1, {1, 0, 0}, "", "", "", 0, "1"},
        {"fourth cup wraps to the first, glider only", 5, 0, 0, 0, {"glider_1"}, 4, {1, 4, 4}, "", "glider_1", "",
         0, "1"},
        {"second cup, every item", 120, 7, 2, 340, {"character_2", "floatie_1"}, 2, {4, 2, 0}, "character_2",
         "glider_1", "floatie_1", 1, "5"},
    };
    for (const Case& c : cases) {
        // Set rather than added, so a row's balances are exact whatever the row before left.
        wallet->SetBalance(CurrencyType::Coins, c.coins, TransactionPlacement::cheat);
        wallet->SetBalance(CurrencyType::Gems, c.gems, TransactionPlacement::cheat);
        wallet->SetBalance(CurrencyType::SkipIts, c.skipits, TransactionPlacement::cheat);
        wallet->SetBalance(CurrencyType::XP, c.xp, TransactionPlacement::cheat);
        for (const char* id : c.given) cards->AddCardCount(id);
        cups->SetCurrentCupNumber(c.cupNumber);
        // Indexes the career's cups directly, so a row may not list more progress values than the
        // three cups set up.
        for (std::size_t i = 0; i < c.progress.size(); ++i) cups->cups[i].SetProgress(c.progress[i]);
        cups->SetConfiguration(cups->cupConfiguration);  // a start-up on these stored values

        const Properties context = AnalyticsController::GetDefaultContext();
        EXPECT_EQ(Keys(context), kDefaultKeys) << c.what;
        EXPECT_EQ(context["coin_balance"], c.coins) << c.what;
        EXPECT_EQ(context["gem_balance"], c.gems) << c.what;
        EXPECT_EQ(context["skipit_balance"], c.skipits) << c.what;
        EXPECT_EQ(context["xp_balance"], c.xp) << c.what;
        EXPECT_EQ(context["character"], c.character) << c.what;
        EXPECT_EQ(context["glider"], c.glider) << c.what;
        EXPECT_EQ(context["floatie"], c.floatie) << c.what;
        // The level isn't wrapped as the index is: cup 4 gives level 4 but cup index 0.
        EXPECT_EQ(context["level"], std::to_string(c.cupNumber)) << c.what << ": the cup number, as text";
        EXPECT_EQ(context["cup_index"], c.cupIndex) << c.what;
        EXPECT_EQ(context["race_number"], c.raceNumber) << c.what;
    }
}

TEST_F(AnalyticsControllerTest, MissingManagerGivesAnEmptyContextButTheEventIsStillSent) {
    // The managers stay gone: the first pass lacks the cards, the second also the cups, the third
    // all of them. One missing manager is enough to empty the whole context; there is no partial
    // table.
    for (engine::Component* manager : std::vector<engine::Component*>{cards, cups, wallet}) {
        engine::Object::Destroy(manager->gameObject());
        StepFrames(1);
        EXPECT_TRUE(AnalyticsController::GetDefaultContext().empty());
    }
    AnalyticsController::TrackSkipItUsed("shop");
    const AnalyticsEvent& event = Only("custom_event");
    EXPECT_EQ(event.name, "skipit_used");
    // Without the defaults, the event's own key is all that is left.
    EXPECT_EQ(Keys(event.line["context"]), std::vector<std::string>{"placement"});
}

// Cheat transactions never reach the kit; "NULL" placements arrive as none with the 0-based race
// number as level while a race manager exists; every currency has its kit item type.
TEST_F(AnalyticsControllerTest, TransactionFilters) {
    wallet->AddBalance(CurrencyType::Coins, 50, TransactionPlacement::cheat);
    wallet->RemoveBalance(CurrencyType::Coins, 10, TransactionPlacement::cheat);
    EXPECT_TRUE(Kit().EventsOfKind("item_transaction").empty());

    // Varies the placement alone; item, direction and figures stay the same, so the two events
    // differ by placement and race.
    const auto send = [](TransactionPlacement placement) {
        AnalyticsController::OnItemTransaction(TransactionInfo(placement, TransactionSubPlacement::Null)
                                                   .GetItemTransactionParameters({"gems", "hard_currency"},
                                                                                 engine::kit::TransactionType::Out, 3, 9));
    };
    send(TransactionPlacement::Null);
    // A copy, because the events are cleared before the next send. Outside a race the placements
    // are JSON null, while the level is an empty string.
    const Properties noRace = Only("item_transaction").line;
    EXPECT_TRUE(noRace["placement"].is_null());
    EXPECT_TRUE(noRace["subPlacement"].is_null());
    EXPECT_EQ(noRace["level"], "") << "no race manager, no level";

    Kit().ClearEvents();
    CreateObject("Race").AddComponent<RaceManager>().RaceNumber(6);
    send(TransactionPlacement::shop);
    const Properties inRace = Only("item_transaction").line;
    EXPECT_EQ(inRace["placement"], "shop");
    // The number goes out as it is, 6 and not 7, and as text.
    EXPECT_EQ(inRace["level"], "6");

    struct ItemRow {
        TransactionItem item;
        const char* type;
    };
    // The last row casts 9, a value with no item type of its own, to reach the fallback.
    for (const ItemRow& row : {ItemRow{TransactionItem::coins, "soft_currency"}, ItemRow{TransactionItem::gems, "hard_currency"},
                               ItemRow{TransactionItem::skipits, "other"}, ItemRow{TransactionItem::xp, "other"},
                               ItemRow{static_cast<TransactionItem>(9), "unknown"}})
        EXPECT_EQ(AnalyticsController::GetItemType(row.item), row.type);
}

TEST_F(AnalyticsControllerTest, WalletReportsGainsSpendingAndTheNewBalanceOfASet) {
    wallet->AddBalance(CurrencyType::XP, 30, TransactionPlacement::missions);
    // More than the wallet holds: 30 - 50 would be -20, so the balance stops at 0 and the event
    // reports that 0.
    wallet->RemoveBalance(CurrencyType::XP, 50, TransactionPlacement::shop);
    wallet->SetBalance(CurrencyType::SkipIts, 4, TransactionPlacement::shop);
    const auto lines = Kit().EventsOfKind("item_transaction");
    // Ends the test on a wrong count, since the lines below index the list.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]->line["itemType"], "other");
    EXPECT_EQ(lines[1]->line["transactionType"], "Out");
    EXPECT_EQ(lines[1]->line["balance"], 0.0) << "spending never goes below 0";
    EXPECT_EQ(lines[2]->line["nbUnits"], 4) << "a set reports the new balance as the amount";
    EXPECT_EQ(lines[2]->line["transactionType"], "In");
}

// A comma follows every id, the last one too, and no cards give an empty text. The cut is made on
// the joined text: two ids of 11 with their commas take 24 characters, which leaves 8 of the
// third, characte.
TEST_F(AnalyticsControllerTest, CardIdsAreJoinedWithCommasAndCutAt32Characters) {
    EXPECT_EQ(AnalyticsController::GetCardsIds({}), "");
    EXPECT_EQ(AnalyticsController::GetCardsIds({Card("a1", CardType::Character), Card("b22", CardType::Glider)}),
              "a1,b22,");
    // 11 + 1 + 11 + 1 + 11 + 1 = 36 characters: the cut ends inside the third id.
    EXPECT_EQ(AnalyticsController::GetCardsIds({Card("character_1", CardType::Character),
                                                Card("character_2", CardType::Character),
                                                Card("character_3", CardType::Character)}),
              "character_1,character_2,characte");
}

// A few custom events end to end: name, type, providers, no event properties, the default
// context then the event's keys in order, and the values as the kit writes them.
TEST_F(AnalyticsControllerTest, CustomEventsReachTheKitWithTheirKeysInOrder) {
    // Puts a known level into the default context; the gem revive row, which has no keys of its
    // own, looks for it.
    cups->SetCurrentCupNumber(2);
    struct Row {
        std::function<void()> send;
        const char* name;
        std::vector<std::string> keys;
        const char* text;  // a piece of the written line
    };
    // The text pieces also fix how values are typed. The power-up level goes out as the text 3 but
    // the race index as the number 12, and the jurassic wins count is a number at the level's end
    // and text at the event's end. A piece with several keys matches only if they stand side by
    // side in that order, without spaces.
    const Row rows[] = {
        {[] { AnalyticsController::PowerUpUpgradeBought("Shield", 3, 12); }, "power_up_upgrade_bought",
         {"power_up_type", "power_up_level", "race_index"}, R"("power_up_type":"Shield","power_up_level":"3","race_index":12)"},
        {[] { AnalyticsController::TrackEventScreenShow("weekly", "main_screen_button"); }, "event_screen_show",
         {"source", "screen_name"}, R"("source":"main_screen_button","screen_name":"weekly")"},
        {[] { AnalyticsController::TrackStartBoost(true); }, "start_boost_touch", {"is_successful"},
         R"("is_successful":true)"},
        {[] { AnalyticsController::TrackChestPressed("Epic", 3600); }, "chest_pressed", {"type", "timer"},
         R"("type":"Epic","timer":3600)"},
        {[] { AnalyticsController::TrackRpmMeterUsed("booster"); }, "start_booster_pressed", {"start_boost"},
         R"("start_boost":"booster")"},
        {[] { AnalyticsController::TrackGemReviveShown(); }, "gem_revive_shown", {}, R"("level":"2")"},
        // Without a race or a jurassic event the positions and wins read 0.
        {[] { AnalyticsController::TrackJurassicLevelEnded(); }, "jurassic_level_end",
         {"jurassicRace_player_position", "jurassicRace_wins_count", "jurassicRace_pool_position"},
         R"("jurassicRace_player_position":"0","jurassicRace_wins_count":0,"jurassicRace_pool_position":"0")"},
        {[] { AnalyticsController::TrackJurassicRaceComplete(Trevant::Features::EventData("JurassicRace")); },
         "jurassic_event_end",
         {"jurassicRace_startDate", "jurassicRace_completeDate", "jurassicRace_wins_count", "jurassicRace_pool_position",
          "jurassicRace_endCause"},
         R"("jurassicRace_wins_count":"0","jurassicRace_pool_position":"0","jurassicRace_endCause":"Unavailable")"},
    };
    for (const Row& row : rows) {
        // Only accepts a single event, so the previous row's must be gone.
        Kit().ClearEvents();
        row.send();
        const AnalyticsEvent& event = Only("custom_event");
        EXPECT_EQ(event.name, row.name);
        EXPECT_EQ(event.line["type"], "custom") << row.name;
        EXPECT_EQ(event.line["providers"], Properties::parse(R"(["GameEvents","Kit"])")) << row.name;
        EXPECT_TRUE(event.line["properties"].is_null()) << row.name;
        EXPECT_EQ(Keys(event.line["context"]), DefaultKeysAnd(row.keys)) << row.name;
        EXPECT_NE(engine::json::Json::Dump(event.line).find(row.text), std::string::npos)
            << row.name << ": " << engine::json::Json::Dump(event.line);
    }
}

// The game start of a normal race names the cup, counts the races and lists the level mechanics
// only while that feature is on; the jurassic start tells whether the shark was used.
TEST_F(AnalyticsControllerTest, GameStartRecords) {
    cups->SetCurrentCupNumber(3);
    // The record reports one more than the stored number: 8 gives a total of 9.
    DataManager::GetRaceSettings().RaceNum = 8;
    for (const bool mechanicsOn : {true, false}) {
        Kit().ClearEvents();
        // Changes the configuration the manager already has; the next event has to follow it.
        configuration->LevelMechanics.Config().IsEnabled = mechanicsOn;
        AnalyticsController::EliminationRaceGameStart();
        const Properties& line = Only("game_started").line;
        EXPECT_EQ(line["level"], "3");
        EXPECT_EQ(line["context"]["total_races"], 9);
        // With the feature off the key is absent, not null or empty.
        EXPECT_EQ(line["context"].contains("level_mechanics"), mechanicsOn);
        if (mechanicsOn) {
            EXPECT_EQ(line["context"]["level_mechanics"], "None") << "no mechanics on the course";
        }
    }
    Kit().ClearEvents();
    // The loop ended with the mechanics off, so just the two keys of this start are expected after
    // the defaults.
    AnalyticsController::GameStart();
    EXPECT_EQ(Keys(Only("game_started").line["context"]), DefaultKeysAnd({"total_races", "shark_used"}));
}

// A failed race without a finish: place 0, status false, no key and no stars; the optional keys
// follow their features.
TEST_F(AnalyticsControllerTest, GameFinishOfAFailedRace) {
    // Both features are switched off first, so the list below is the part of the record that
    // doesn't depend on them; the second half of the test turns them on and expects their keys at
    // the end.
    configuration->LevelMechanics.Config().IsEnabled = false;
    configuration->StartBoost.Config().RpmMeterIsEnabled = false;
    CreateObject("Race").AddComponent<RaceManager>();
    AnalyticsController::EliminationRaceGameEnd(false);
    const Properties& line = Only("game_finished").line;
    EXPECT_EQ(line["status"], false);
    EXPECT_EQ(line["level"], "1");
    const Properties& context = line["context"];
    EXPECT_EQ(Keys(context),
              DefaultKeysAnd({"total_races", "qualified_position", "completion_percentage", "kills", "time_on_tube",
                              "time_in_air", "powerups_used", "jump_out_of_tube_count", "landed_on_tube_count",
                              "perfect_landed_on_tube_count", "speed_boost_used", "obstacle_count", "obstacle_hit",
                              "jetstreams_used", "coin_collected", "gem_collected", "keys_appeared", "keys_collected",
                              "jump_out_of_tube_manual", "stars_appeared", "stars_collected", "current_event_stars",
                              "opponent_event_stars"}));
    EXPECT_EQ(context["qualified_position"], 0);
    // These keys are present with 0 rather than left out, unlike those tied to a feature.
    for (const char* key : {"keys_appeared", "keys_collected", "stars_appeared", "stars_collected"})
        EXPECT_EQ(context[key], 0) << key;

    Kit().ClearEvents();
    configuration->LevelMechanics.Config().IsEnabled = true;
    configuration->StartBoost.Config().RpmMeterIsEnabled = true;
    AnalyticsController::EliminationRaceGameEnd(true);
    const Properties& on = Only("game_finished").line["context"];
    const std::vector<std::string> keys = Keys(on);
    // Guards the step back from the end below, which needs at least two keys.
    ASSERT_GE(keys.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(keys.end() - 2, keys.end()),
              (std::vector<std::string>{"level_mechanics", "start_boost"}));
    EXPECT_EQ(on["start_boost"], "") << "no RPM meter in this race";
}


// The mission events: their keys after the default context, and the gem unlock's one dictionary
// sent both as the event's properties and as its context.
TEST_F(AnalyticsControllerTest, MissionEvents) {
    using namespace Trevant::Features::Missions;
    auto settings = std::make_shared<MissionsSettings>();
    settings->MissionId = "mission_4";
    settings->Title = "Collect coins";
    settings->MissionsDifficulty = MissionsDifficulty::Hard;
    settings->MissionsRepetition = MissionsRepetition::Repeated_Random;
    AnalyticsController::TrackMissionComplete(MissionsData(settings));
    // A copy, as this event is cleared before the reward is sent. The enum values travel as their
    // names.
    const Properties complete = Only("custom_event").line["context"];
    EXPECT_EQ(Keys(complete), DefaultKeysAnd({"mission_id", "mission_title", "mission_difficulty", "mission_repetition"}));
    EXPECT_EQ(complete["mission_difficulty"], "Hard");
    EXPECT_EQ(complete["mission_repetition"], "Repeated_Random");

    Kit().ClearEvents();
    // The amount goes in as a number and is expected out as text.
    AnalyticsController::TrackMissionsReward(MissionsRewardType::Gems, 15);
    const AnalyticsEvent& reward = Only("custom_event");
    EXPECT_EQ(reward.name, "Mission_reward");
    EXPECT_EQ(reward.line["context"]["mission_reward_type"], "Gems");
    EXPECT_EQ(reward.line["context"]["mission_reward_amount"], "15");

    Kit().ClearEvents();
    AnalyticsController::TrackMissionsUnlock(MissionsDifficulty::Medium, 30);
    const AnalyticsEvent& unlock = Only("custom_event");
    EXPECT_EQ(unlock.name, "Mission_gems_unlock");
    EXPECT_EQ(Keys(unlock.line["context"]), DefaultKeysAnd({"mission_difficulty", "mission_unlock_amount"}));
    // Unlike the custom events tested above, whose properties are null, this one carries the full
    // table twice, default context included.
    EXPECT_EQ(unlock.line["properties"], unlock.line["context"]);
    EXPECT_EQ(unlock.line["context"]["mission_unlock_amount"], "30");
}

}  // namespace
