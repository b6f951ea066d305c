// The card pack manager and its stored queue, the card views, and the legacy opening screen.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cards/CardPack3dVisuel.h"
#include "cards/CardPackConfiguration.h"
#include "cards/CardPackManager.h"
#include "cards/CardPackOpeningScreen.h"
#include "cards/CardPackScreen.h"
#include "cards/CardPackView.h"
#include "cards/CardStatsView.h"
#include "cards/CardView.h"
#include "cards/GridManager.h"
#include "cards/RarityCardView.h"
#include "cards/RarityStateView.h"
#include "core/ftue/FlowController.h"
#include "modes/LeaguesManager.h"
#include "core/startup/ABTestLoader.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "screens/MainMenuScreen.h"
#include "tests/cards/CardsFixture.h"
#include "tests/cards/PackScreensFixture.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"
#include "ui/transitions/UIPackTransition.h"

namespace cards_testing {
namespace {

using Trevant::Features::Cards::CardDropType;
using Trevant::Features::Cards::CardPack;
using Trevant::Features::Cards::CardPackConfiguration;
using Trevant::Features::Cards::CardPackManager;
using Trevant::Features::Cards::CardPackScreen;
using Trevant::Features::Cards::CardStatsView;
using Trevant::Features::Cards::CardView;
using Trevant::Features::Cards::RarirySettings;
using Trevant::Features::Leagues::LeaguesManager;
using Trevant::UISystem::Building::UiObject;

// The storage key of the manager's queue. The value is JSON such as {"rarities":[1,1]}, one
// CardRarity number per waiting pack: None is 0, Common 1 and Rare 2. The tests compare the stored
// text exactly, so a change in spacing or field name breaks them as well as queues already saved.
constexpr const char* kQueueKey = "_card_packs_for_later";

// The pack screens' UI root, with loading finished.
class PacksTest : public PackScreensTest {
protected:
    // Calls the grandparent CardsTest::SetUp by name and then builds the UI root itself, so
    // whatever the direct parent might do in its own SetUp does not run here. Loading counts as
    // finished from the start; a test that needs the unfinished state has to clear the flag
    // itself.
    void SetUp() override {
        CardsTest::SetUp();
        BuildUiRoot();
        *ABTestLoader::IsLoadingComplete = true;
    }
    // The loading flag belongs to ABTestLoader, not to the fixture, so it survives the test
    // object. Without this reset the next test in the process would begin with loading already
    // finished.
    void TearDown() override {
        *ABTestLoader::IsLoadingComplete = false;
        CardsTest::TearDown();
    }

    // An entry with both flights for each rarity given.
    static std::shared_ptr<CardPackConfiguration> Config(std::initializer_list<CardRarity> rarities) {
        // Entries keep the order of the list and each gets its own pair of transition objects, so
        // changing the flight of one rarity cannot affect another.
        auto config = std::make_shared<CardPackConfiguration>();
        for (const CardRarity rarity : rarities) {
            RarirySettings settings;
            settings.cardPackRarity = rarity;
            settings.cardRevealTransition = std::make_shared<Trevant::UISystem::Transitions::UICardRevealTransition>();
            settings.cardPlaceTransition = std::make_shared<Trevant::UISystem::Transitions::UIPackTransition>();
            config->cardPackSettings.push_back(settings);
        }
        return config;
    }

    // Gives null both when no screen is current and when the current one is of another type, so
    // comparing with nullptr means "no pack is showing" and does not prove that the UI is empty.
    CardPackScreen* CurrentPackScreen() const { return dynamic_cast<CardPackScreen*>(ui->CurrentScreen()); }
};

// ---- the pack manager ----

class PackManagerTest : public PacksTest {
protected:
    // The manager is deliberately not started here: each test calls StartPacks itself, because the
    // configuration and the text already in storage must be in place before the manager reads
    // them.
    void SetUp() override {
        PacksTest::SetUp();
        packScreen = &AddScreen<CardPackScreen>("CardPackScreen");
        menu = &AddScreen<MainMenuScreen>("MainMenuScreen");
    }
    // Only raises the event that a screen has opened; it does not make the menu the current
    // screen. A pack screen seen afterwards was therefore opened by the manager.
    void ShowMenu() { ui->OnScreenOpened.Raise(menu); }

    MainMenuScreen* menu = nullptr;
};

// Follows one queue of two equal packs through storing, a restart, the wait on the menu and two
// continues. An entry leaves storage when its pack is left, not when it is shown, so a quit in
// between loses nothing.
TEST_F(PackManagerTest, QueuedPacksAreStoredReplayedAfterARestartAndRemovedOnlyOnceLeft) {
    StartPacks(Config({CardRarity::None, CardRarity::Common}));
    // The same rarity is registered twice on purpose: the queue is a list, not a set, and must
    // keep both.
    packs->RegisterCardPackForLater(CardRarity::Common);
    packs->RegisterCardPackForLater(CardRarity::Common);
    EXPECT_EQ(engine::storage::KeyValueStore::GetString(kQueueKey), R"({"rarities":[1,1]})");

    // A restart reads the stored queue; nothing opens before loading has finished.
    *ABTestLoader::IsLoadingComplete = false;
    // Starting the manager again stands for the restart. Nothing is registered in between, so the
    // two entries counted next can only have come from storage.
    StartPacks(Config({CardRarity::None, CardRarity::Common}));
    ASSERT_EQ(packs->CardPacksForLater().size(), 2u);
    ShowMenu();
    StepSeconds(2.0);
    EXPECT_EQ(CurrentPackScreen(), nullptr);
    *ABTestLoader::IsLoadingComplete = true;
    // The wait counts from the end of loading, not from the menu's opening: 2.0 s have already
    // passed since the menu event, yet another 0.5 s is too short. The following 0.3 s brings it
    // to 0.8 s, past the 0.65 s limit.
    StepSeconds(0.5);
    EXPECT_EQ(CurrentPackScreen(), nullptr) << "0.65 s of the menu first";
    StepSeconds(0.3);
    CardPackScreen* screen = CurrentPackScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->Settings(), nullptr);
    EXPECT_EQ(screen->Settings()->CardPackRarity(), CardRarity::Common);
    EXPECT_EQ(screen->Placement(), ScreenPlacement::endLevel);
    EXPECT_FALSE(screen->OffersPlayAgain()) << "a replayed pack never plays a cup round again";

    // Another menu opening while it shows starts no second replay; quitting now keeps it queued.
    ShowMenu();
    StepSeconds(1.0);
    EXPECT_EQ(engine::storage::KeyValueStore::GetString(kQueueKey), R"({"rarities":[1,1]})");

    // Continue removes the shown entry, saves the shorter queue and opens the next pack in the
    // same call; no time is stepped between here and the checks, so the menu delay applies to the
    // first pack only.
    screen->Continue();
    EXPECT_EQ(engine::storage::KeyValueStore::GetString(kQueueKey), R"({"rarities":[1]})");
    EXPECT_EQ(screen->Settings()->CardPackRarity(), CardRarity::Common) << "the second opens at once";
    screen->Continue();
    // A used-up queue is stored as an empty list and the key stays in place.
    EXPECT_EQ(engine::storage::KeyValueStore::GetString(kQueueKey), R"({"rarities":[]})");
    EXPECT_FALSE(packs->IsReplaying());
    screen->Continue();  // the callback ran once: nothing more happens
    EXPECT_EQ(engine::storage::KeyValueStore::GetString(kQueueKey), R"({"rarities":[]})");
}

// Covers two separate reasons for staying quiet: nothing is queued, or the screen that opened is
// not the menu. Both wait 2.0 s, well beyond the menu delay, so a late opening would be noticed.
TEST_F(PackManagerTest, AnEmptyQueueOrAnotherScreenOpensNothing) {
    StartPacks(Config({CardRarity::None}));
    ShowMenu();
    StepSeconds(2.0);
    EXPECT_EQ(CurrentPackScreen(), nullptr);
    // Fills the queue first, so that in the second half the kind of screen is the only thing left
    // that can hold the replay back.
    packs->RegisterCardPackForLater(CardRarity::None);
    ui->OnScreenOpened.Raise(packScreen);
    StepSeconds(2.0);
    EXPECT_EQ(CurrentPackScreen(), nullptr);
}

// Damaged storage must neither stop the start nor be thrown away. Text that does not parse gives
// an empty queue, while a list that parses loses just the numbers that are no rarity.
TEST_F(PackManagerTest, AnUnreadableStoredQueueIsSetAsideAndUnknownRaritiesDropped) {
    engine::storage::KeyValueStore::SetString(kQueueKey, "{not json");
    StartPacks(Config({CardRarity::None}));
    EXPECT_TRUE(packs->CardPacksForLater().empty());
    // The raw text is kept word for word under the queue key with "_unreadable" added, so
    // overwriting the queue later does not destroy it.
    EXPECT_EQ(engine::storage::KeyValueStore::GetString(std::string(kQueueKey) + "_unreadable"), "{not json");

    engine::storage::KeyValueStore::SetString(kQueueKey, R"({"rarities":[2,9,0]})");
    StartPacks(Config({CardRarity::None}));
    // From [2,9,0] only the 9 is dropped and the order of the rest is kept. The 0 is a real value,
    // CardRarity::None, and must not be treated as an absent one.
    EXPECT_EQ(packs->CardPacksForLater(), (std::vector<CardRarity>{CardRarity::Rare, CardRarity::None}));
}

// Every request that cannot be met leaves an error in the log, no pack screen and an uncalled
// callback. The configuration holds only None and Common, which is why Epic and Rare are the
// rarities asked for.
TEST_F(PackManagerTest, ARarityWithoutSettingsIsLoggedAndOpensNothing) {
    StartManager();
    StartPacks(Config({CardRarity::None, CardRarity::Common}));
    bool called = false;
    packs->OpenCardPack(CardRarity::Epic, [&called] { called = true; }, ScreenPlacement::shop);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No CardPackSettings found with Epic rarity."));
    EXPECT_EQ(CurrentPackScreen(), nullptr);
    // The list of cards is empty as well, but the error expected is the one about the missing
    // rarity settings.
    packs->OpenCardPackWithPredefinedCards({}, CardRarity::Rare, [&called] { called = true; }, ScreenPlacement::weeklyEvent);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No CardPackSettings found with Rare rarity."));
    packs->OpenCard(nullptr, [&called] { called = true; });
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Incorrect CardData."));
    EXPECT_EQ(CurrentPackScreen(), nullptr);
    // One flag serves all three refused requests, so this single check covers each of them. A
    // caller cannot count on its callback to carry on after a refusal.
    EXPECT_FALSE(called);

    // A known rarity hands the screen its settings, placement and callback.
    packs->OpenCardPack(CardRarity::Common, [&called] { called = true; }, ScreenPlacement::missions);
    CardPackScreen* screen = CurrentPackScreen();
    ASSERT_NE(screen, nullptr);
    // Compares pointers: the screen refers to the configuration's own entry and not to a copy, so
    // that entry has to stay alive and in place while the screen uses it.
    EXPECT_EQ(screen->Settings(), packs->Config()->GetCardPackSettings(CardRarity::Common));
    EXPECT_EQ(screen->Placement(), ScreenPlacement::missions);
    screen->Continue();
    EXPECT_TRUE(called);
}

// A missing configuration turns off the replay but not the queue. The stored 3 is read, the new
// Common is appended as 1, and [3,1] is saved, so a later start with a configuration can still
// hand out both packs.
TEST_F(PackManagerTest, WithoutAConfigurationTheQueueIsKeptButNotReplayed) {
    engine::storage::KeyValueStore::SetString(kQueueKey, R"({"rarities":[3]})");
    StartPacks(nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "No CardPackConfiguration assigned to CardPackManager."));
    packs->RegisterCardPackForLater(CardRarity::Common);
    EXPECT_EQ(engine::storage::KeyValueStore::GetString(kQueueKey), R"({"rarities":[3,1]})");
    ShowMenu();
    StepSeconds(2.0);
    EXPECT_EQ(CurrentPackScreen(), nullptr);
}

// Parsing needs neither UI nor manager, so this is a plain test without the fixture. Two entries
// share rarity 2, with 3 and 5 rotations; the lookup stops at the first and gives 3.
TEST(CardPackConfigurationTest, TheFirstEntryOfARarityIsUsed) {
    const CardPackConfiguration config = CardPackConfiguration::Parse(
        R"({"cardPackSettings": [{"cardPackRarity": 2, "packRevealRotationsCount": 3},
                                 {"cardPackRarity": 2, "packRevealRotationsCount": 5},
                                 {"cardPackRarity": 0, "cardRevealTransition": {"Duration": 0.4, "moveEaseType": "OutBack"},
                                  "cardPlaceTransition": {}}]})",
        "test");
    ASSERT_NE(config.GetCardPackSettings(CardRarity::Rare), nullptr);
    EXPECT_EQ(config.GetCardPackSettings(CardRarity::Rare)->PackRevealRotationsCount(), 3);
    // A rarity with no entry gives null and not a default, so callers have to check the result
    // before using it.
    EXPECT_EQ(config.GetCardPackSettings(CardRarity::Epic), nullptr);
    // The result points into config, which must outlive it. This entry leaves out the rotation
    // count, and the lookup by None shows that 0 is matched like the other rarities.
    const RarirySettings* none = config.GetCardPackSettings(CardRarity::None);
    ASSERT_NE(none, nullptr);
    ASSERT_NE(none->CardRevealTransition(), nullptr);
    EXPECT_FLOAT_EQ(none->CardRevealTransition()->Duration, 0.4f);
    EXPECT_EQ(none->CardRevealTransition()->moveEaseType, engine::tween::Ease::OutBack);
    // An empty JSON object still produces a transition. Only its presence is checked, not its
    // default values.
    EXPECT_NE(none->CardPlaceTransition(), nullptr);
}

// ---- the card views ----

class CardViewTest : public PacksTest {
protected:
    // Builds the view by hand, with every label, state object and button wired before a card is
    // bound, as SetCard is what fills them. The view is returned without a card; the test has to
    // bind one.
    CardView& MakeView() {
        engine::GameObject& object = UiObject("Card", root);
        object.AddComponent<engine::ui::CanvasGroup>();
        CardView& view = object.AddComponent<CardView>();
        // The helper captures object by reference and is used only inside this method. Each call
        // adds a new child carrying one text label.
        auto label = [&object](const char* name) { return &UiObject(name, &object).AddComponent<engine::ui::TextLabel>(); };
        view._nameText = label("Name");
        view._levelText = label("Level");
        view._cardCount = label("Count");
        view._upgradeCost = label("Cost");
        view._progress = &UiObject("Bar", &object).AddComponent<engine::ui::Image>();
        auto& stats = UiObject("Stats", &object).AddComponent<CardStatsView>();
        stats._speed.Value = label("Speed");
        stats._strength.Value = label("Strength");
        stats._airtime.Value = label("Airtime");
        view._cardStats = &stats;
        view._activeState = &UiObject("Active", &object);
        view._selectedState = &UiObject("Selected", &object);
        view._lockedState = &UiObject("Locked", &object);
        view._upgradableState = &UiObject("Upgradable", &object);
        view._cardCountParent = &UiObject("Copies", &object);
        view._newNotification = &UiObject("Badge", &object);
        // This button sits on the card's own object, while the two upgrade buttons below get child
        // objects. The upgrade buttons can thus be hidden one by one, whereas the card button is
        // checked through interactable.
        view._cardButton = &object.AddComponent<engine::ui::Button>();
        view._upgradeButton = &UiObject("Upgrade", &object).AddComponent<engine::ui::Button>();
        view._rvUpgradeButton = &UiObject("Video", &object).AddComponent<engine::ui::Button>();
        return view;
    }
    static bool On(const engine::Ref<engine::GameObject>& object) { return object->activeSelf(); }
    // A button counts as shown when its game object is active; whether it can be pressed is a
    // separate matter.
    static bool On(const engine::Ref<engine::ui::Button>& button) { return button->gameObject().activeSelf(); }
};

// Binds a series of cards to one view, so leftovers from the previous row would show up as wrong
// states. Copies and coins are set before SetCard, which must then work out the whole state by
// itself.
TEST_F(CardViewTest, TheStateFollowsTheCardAndTheCoins) {
    StartManager();
    CardView& view = MakeView();
    struct Row {
        const char* id;
        int extraCopies;
        int coins;
        bool active, locked, selected, upgradable, copies, coinButton, videoButton;
    };
    // Level 1 needs 1 copy: the owned first character can be upgraded, the locked second cannot.
    const int cost = CardData::CalculateUpgradeCost(1);
    // The two character_1 rows mark the border of the price: with exactly the cost in coins the
    // coin button shows, and with one coin less the video button takes its place. The floatie row
    // checks that surplus copies still give the same upgradable state.
    const Row rows[] = {
        {"character_2", 0, 0, false, true, false, false, true, false, false},
        {"character_1", 0, cost, true, false, true, true, false, true, false},
        {"character_1", 0, cost - 1, true, false, true, true, false, false, true},
        {"floatie_1", 5, cost, true, false, true, true, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id + std::string(" with ") + std::to_string(row.coins) + " coins");
        wallet->SetBalance(CurrencyType::Coins, row.coins, Tracking::TransactionPlacement::Null);
        if (row.extraCopies) manager->AddCardCount(row.id, row.extraCopies);
        view.SetCard(Card(row.id));
        EXPECT_EQ(On(view._activeState), row.active);
        EXPECT_EQ(On(view._lockedState), row.locked);
        EXPECT_EQ(On(view._selectedState), row.selected);
        EXPECT_EQ(view._cardButton->interactable(), !row.locked);
        // For a locked card the checks end here, so the four upgrade columns of its row are not
        // compared with the view.
        if (row.locked) continue;
        EXPECT_EQ(On(view._upgradableState), row.upgradable);
        EXPECT_EQ(On(view._cardCountParent), row.copies);
        EXPECT_EQ(On(view._upgradeButton), row.coinButton);
        EXPECT_EQ(On(view._rvUpgradeButton), row.videoButton);
    }
    // The view still holds the last row's card, floatie_1. Its five extra copies have not raised
    // the level, since only an upgrade does that.
    EXPECT_EQ(view._levelText->text(), "<size=50%>Lvl<size=100%> 1");
    EXPECT_EQ(view._nameText->text(), "Ring");
    // A coin change alone refreshes the state.
    wallet->SetBalance(CurrencyType::Coins, 0, Tracking::TransactionPlacement::Null);
    // SetCard is not called again, so the switch from the coin button to the video button has to
    // come from the view's own listening to the wallet.
    EXPECT_FALSE(On(view._upgradeButton));
    EXPECT_TRUE(On(view._rvUpgradeButton));
}

// Views are reused for different cards, so binding a new card must also drop the listening to the
// old one; otherwise a change to the first card could write its data over the second.
TEST_F(CardViewTest, RebindingReplacesContentAndSubscriptions) {
    StartManager();
    CardView& view = MakeView();
    view.SetCard(Card("character_1"));
    StepFrames(1);
    view.SetCard(Card("character_3"));
    EXPECT_EQ(view._nameText->text(), "Marlin");
    EXPECT_EQ(view._cardCount->text(), "0/1");
    EXPECT_EQ(view._cardStats->SpeedValue(), Card("character_3")->Stats().Speed()) << "shown at once, without a count-up";
    // The old card's changes no longer reach the view; the new card's do.
    manager->AddCardCount("character_1", 3);
    // character_1 has just gained three copies. Name and count must still be those of character_3.
    EXPECT_EQ(view._nameText->text(), "Marlin");
    EXPECT_EQ(view._cardCount->text(), "0/1");
    manager->UnlockCard("character_3");
    // Unlocking also gives the first copy, so the text goes from "0/1" to "1/1": copies owned over
    // copies needed for the next level.
    EXPECT_EQ(view._cardCount->text(), "1/1");
    EXPECT_FALSE(On(view._lockedState));
}

// An upgrade earns the league XP of an upgrade once the first-time flow has reached the leagues,
// rising from the coin button; an upgrade the coins cannot pay earns nothing.
TEST_F(CardViewTest, AnUpgradeEarnsLeagueXpOnceTheLeaguesAreReachedAndARefusedOneNothing) {
    StartManager();
    engine::GameObject& leaguesObject = CreateObject("LeaguesManager");
    // The object stays inactive while the component is added and its configuration assigned.
    // Activating it afterwards ensures that the manager finds the configuration when it comes to
    // life.
    leaguesObject.SetActive(false);
    auto& leagues = leaguesObject.AddComponent<LeaguesManager>();
    leagues.configuration = std::make_shared<Trevant::Features::Leagues::LeaguesConfiguration>(
        Trevant::Features::Leagues::LeaguesConfiguration::Load());
    leaguesObject.SetActive(true);
    auto& flow = CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>();
    const int xpPerUpgrade = leagues.Configuration().XpRewards.UpgradeCard;
    // With a reward of 0 the paid row would look the same as the two rows that must earn nothing,
    // so the test stops here instead of passing without proof.
    ASSERT_GT(xpPerUpgrade, 0);
    engine::Transform* origin = nullptr;
    // Notes where an XP change is said to come from and ignores the coin changes an upgrade also
    // causes. The listener writes to origin by reference, so origin is declared before it and is
    // destroyed after it.
    const engine::Subscription heard = wallet->CurrencyBalanceChanged.Subscribe(
        [&origin](CurrencyType type, int, engine::Transform* from) {
            if (type == CurrencyType::XP) origin = from;
        });
    CardView& view = MakeView();
    const int cost = CardData::CalculateUpgradeCost(1);
    struct Row {
        const char* id;
        bool leaguesReached;
        int coins;
        int level, xp;
    };
    // Each row uses another card, so each starts at level 1. The first upgrades before the leagues
    // are reached: level 2, no XP. The second is one coin short: level stays 1, no XP. Only the
    // third meets both conditions and earns the reward.
    for (const Row& row : {Row{"character_1", false, cost, 2, 0}, Row{"floatie_1", true, cost - 1, 1, 0},
                           Row{"glider_1", true, cost, 2, xpPerUpgrade}}) {
        SCOPED_TRACE(row.id);
        auto levels = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        levels->FlowLevels = {{-1000, row.leaguesReached ? Trevant::Features::FTUE::Feature::Leagues
                                                         : Trevant::Features::FTUE::Feature::None}};
        flow.SetFlowConfiguration(levels);
        wallet->SetBalance(CurrencyType::Coins, row.coins, Tracking::TransactionPlacement::Null);
        wallet->SetBalance(CurrencyType::XP, 0, Tracking::TransactionPlacement::Null);
        // Cleared after the balances are set, because setting XP to 0 may itself reach the
        // listener and must not count as the upgrade's origin.
        origin = nullptr;
        view.SetCard(Card(row.id));
        view.Callback_OnUpgradeButtonClicked();
        EXPECT_EQ(Card(row.id)->Level(), row.level);
        EXPECT_EQ(wallet->GetBalance(CurrencyType::XP), row.xp);
        // The origin is compared only where XP was earned; the other rows have no source to name.
        if (row.xp) {
            EXPECT_EQ(origin, &view._upgradeButton->transform());
        }
    }
}

// Uses a stats view on its own, without a card. A change from 10 to 14 counts up in the increase
// colour, 20 to 16 counts down in the decrease colour, and 30 to 30 stays white.
TEST_F(CardViewTest, StatsAreWrittenFirstThenCountedInColourAndSettleWhite) {
    auto& stats = UiObject("Stats", root).AddComponent<CardStatsView>();
    auto label = [this](const char* name) { return &UiObject(name, root).AddComponent<engine::ui::TextLabel>(); };
    stats._speed.Value = label("Speed");
    stats._strength.Value = label("Strength");
    stats._airtime.Value = label("Airtime");
    const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);

    // Animation is asked for, but there is no earlier value to count from, so the numbers have to
    // stand there without any time being stepped.
    stats.SetStats(10, 20, 30, true);
    EXPECT_EQ(stats._speed.Value->text(), "10") << "the first values are written at once";
    EXPECT_EQ(stats._airtime.Value->text(), "30");

    stats.SetStats(14, 16, 30, true);
    StepSeconds(0.5);
    EXPECT_EQ(stats._speed.Value->text(), "14");
    EXPECT_EQ(stats._strength.Value->text(), "16");
    EXPECT_EQ(stats._speed.Value->color(), stats._increaseColor);
    EXPECT_EQ(stats._strength.Value->color(), stats._decreaseColor);
    EXPECT_EQ(stats._airtime.Value->color(), white) << "an unchanged row only resets its colour";
    // At 0.5 s the numbers had arrived but were still coloured; at 2.1 s in total the colour has
    // faded back to white. Shorter steps here would catch the fade halfway.
    StepSeconds(1.6);
    EXPECT_EQ(stats._speed.Value->color(), white);
    EXPECT_EQ(stats._strength.Value->color(), white);

    // With the last argument false the new numbers are written within the call, even though
    // earlier values exist.
    stats.SetStats(1, 2, 3, false);
    EXPECT_EQ(stats._speed.Value->text(), "1");
    EXPECT_EQ(stats._airtime.Value->text(), "3");
}

class RarityCardViewTest : public CardViewTest {
protected:
    Trevant::Features::Cards::RarityCardView& MakeRarityView() {
        engine::GameObject& object = UiObject("RarityCard", root);
        object.AddComponent<engine::ui::CanvasGroup>();
        auto& view = object.AddComponent<Trevant::Features::Cards::RarityCardView>();
        view._previewImage = &UiObject("Preview", &object).AddComponent<engine::ui::Image>();
        view._lockedStetePreviewImage = &UiObject("LockedPreview", &object).AddComponent<engine::ui::Image>();
        view._lockedState = &UiObject("Locked", &object);
        view._cardButton = &object.AddComponent<engine::ui::Button>();
        auto& rarity = UiObject("Rarity", &object).AddComponent<Trevant::Features::Cards::RarityStateView>();
        // The order matters: the tests pick states by index, so 0 is Common, 1 is Rare and 2 is
        // Epic. None gets no frame or title.
        for (const CardRarity r : {CardRarity::Common, CardRarity::Rare, CardRarity::Epic})
            rarity._rarityStates.push_back({r, &UiObject("Frame", &rarity.gameObject()).AddComponent<engine::ui::Image>(),
                                            &UiObject("Title", &rarity.gameObject()).AddComponent<engine::ui::TextLabel>()});
        view._rarityStateView = &rarity;
        return view;
    }
};

// Adding the copy is tied to the end of the reveal and to the flag passed to Reveal: true marks a
// bonus card, which the view must not credit, as that would count it twice.
TEST_F(RarityCardViewTest, TheFaceIsRevealedOnceAndOnlyAFreeItemCardGainsItsCopy) {
    StartManager();
    auto& view = MakeRarityView();
    const auto card = Card("character_2");
    view.SetCard(card, CardDropType::Free);
    view.SetMaskMode();
    EXPECT_FALSE(view._previewImage->gameObject().activeSelf());
    view.Reveal(true);
    StepSeconds(1.0);
    EXPECT_EQ(card->CardCount(), 0) << "a bonus card is credited by its offer";
    // This call asks for a credit, unlike the first, so a view that revealed again would raise the
    // count to 1.
    view.Reveal(false);
    StepSeconds(1.0);
    EXPECT_EQ(card->CardCount(), 0) << "a second reveal does nothing";

    // A view reveals only once, so the crediting case needs a fresh one. The card is the same,
    // still at 0 copies, which makes the later 1 the work of this view alone.
    auto& other = MakeRarityView();
    other.SetCard(card, CardDropType::Free);
    other.Reveal(false);
    StepSeconds(0.5);
    EXPECT_EQ(card->CardCount(), 0) << "credited when the face has faded in";
    StepSeconds(0.5);
    EXPECT_EQ(card->CardCount(), 1);
    EXPECT_TRUE(other._previewImage->gameObject().activeSelf());
}

// One view is bound to a currency card, then a locked card, then an owned one, so each binding
// must undo what the one before has set.
TEST_F(RarityCardViewTest, ACurrencyCardShowsItsAmountAndIsNeverLocked) {
    StartManager();
    auto& view = MakeRarityView();
    view.SetCard(manager->CurrencyCards()[2], CardDropType::Free);  // Rare, 300 coins
    EXPECT_FALSE(view._lockedState->activeSelf());
    const auto& states = view._rarityStateView->_rarityStates;
    // The rarity title carries the amount for a currency card. Index 1 is the Rare state, and the
    // frame of Common must be off at the same time.
    EXPECT_EQ(states[1].Title->text(), "300");
    EXPECT_TRUE(states[1].Frame->gameObject().activeSelf());
    EXPECT_FALSE(states[0].Frame->gameObject().activeSelf());
    view.SetCard(Card("character_4"), CardDropType::Free);  // a locked Epic
    EXPECT_TRUE(view._lockedState->activeSelf());
    EXPECT_FLOAT_EQ(view._previewImage->rectTransform().sizeDelta().x, 286.0f);
    view.SetCard(Card("character_1"), CardDropType::Free);
    // The preview has gone from 286 wide back to 256, so the width must be set on every binding
    // and not just enlarged when needed.
    EXPECT_FLOAT_EQ(view._previewImage->rectTransform().sizeDelta().x, 256.0f);
}

// ---- the legacy opening ----

class OpeningTest : public PacksTest {
protected:
    // Builds a full opening screen by hand: pack, flight positions, grid, template card and the
    // two buttons. The manager is started before the screen exists, and a test that needs another
    // catalogue starts it again.
    void SetUp() override {
        PacksTest::SetUp();
        // Skip-its stand in for the rewarded video of the extra pack.
        FeatureManager::Initialize([] { return 1; });
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        flow->FlowLevels = {{0, Trevant::Features::FTUE::Feature::SkipIts}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
        wallet->SetBalance(CurrencyType::SkipIts, 5, Tracking::TransactionPlacement::Null);
        StartManager();

        screen = &AddScreen<CardPackOpeningScreen>("CardPackOpeningScreen");
        engine::GameObject& object = screen->gameObject();
        pack = &UiObject("Pack", &object).AddComponent<CardPackView>();
        pack->packVisuel = UiObject("Visual", &pack->gameObject()).GetComponent<engine::ui::RectTransform>();
        pack->countText = &UiObject("Count", &UiObject("Badge", &pack->gameObject())).AddComponent<engine::ui::TextLabel>();
        screen->pack = pack;
        auto rect = [&object](const char* name) { return UiObject(name, &object).GetComponent<engine::ui::RectTransform>(); };
        screen->cardRevealStartPosition = rect("Start");
        screen->cardRevealEndPosition = rect("End");
        screen->cardHolder = rect("Holder");
        engine::GameObject& gridObject = UiObject("Grid", &object);
        grid = &gridObject.AddComponent<GridManager>();
        // The template has just the three parts the tests later read on the grid's entries: the
        // duplicate count, the new tag and the copy count. The other fields of a CardView stay
        // unset here.
        engine::GameObject& cardObject = UiObject("Template", &object);
        cardObject.AddComponent<engine::ui::CanvasGroup>();
        auto& card = cardObject.AddComponent<CardView>();
        card._cardRevealedCount = &UiObject("Duplicates", &cardObject).AddComponent<engine::ui::TextLabel>();
        card._newTag = &UiObject("New", &cardObject);
        card._cardCount = &UiObject("Copies", &cardObject).AddComponent<engine::ui::TextLabel>();
        screen->card = &card;
        screen->rvButton = &UiObject("Rv", &object).AddComponent<engine::ui::Button>();
        screen->continueButton = &UiObject("Continue", &object).AddComponent<engine::ui::Button>();
        StepFrames(1);
    }

    // Opens a pack and runs it until its offer or continue shows.
    void Open(int quantity, ScreenPlacement placement, std::function<void()> callback = {}) {
        // The screen is opened before the sequence starts on it. The same screen object serves
        // every call, so opening a second pack also checks that the first one's state is cleared.
        ui->OpenScreen<CardPackOpeningScreen>();
        screen->StartCardPackSequence(CardPack("endlevelcardpacks", quantity, CardRarity::None), placement,
                                      std::move(callback));
        RunToEnd();
    }
    void RunToEnd() {
        // The wait has a limit, so a stuck sequence fails instead of hanging. A failed ASSERT
        // leaves only this helper, not the test that called it, so later checks may fail as well.
        ASSERT_TRUE(StepUntil([this] { return ContinueShown(); }, 5000));
    }
    bool ContinueShown() const { return screen->continueButton->gameObject().activeSelf(); }
    bool OfferShown() const { return screen->rvButton->gameObject().activeSelf(); }

    // Adds up the copies of all item cards; currency cards are not included. Tests compare the sum
    // before and after a pack, so they need not know which cards were drawn.
    int TotalCopies() const {
        int copies = 0;
        for (const auto& card : manager->ItemCards()) copies += card->CardCount();
        return copies;
    }

    CardPackOpeningScreen* screen = nullptr;
    CardPackView* pack = nullptr;
    GridManager* grid = nullptr;
};

// Five draws must raise the sum of copies by five, however many are equal, while the grid shows
// each different card once with a count.
TEST_F(OpeningTest, AFiveCardPackCreditsEachCardOnceAndGroupsDuplicates) {
    const int before = TotalCopies();
    Open(5, ScreenPlacement::endLevel);
    const auto& cards = screen->Cards();
    ASSERT_EQ(cards.size(), 5u);
    std::set<std::string> distinct;
    for (const auto& card : cards) distinct.insert(card->Settings().id);
    // If every draw were different, the grouping below would go untested. This stops the test
    // should a change in the draw remove the duplicate.
    ASSERT_LT(distinct.size(), 5u) << "this seed draws a duplicate";
    EXPECT_EQ(TotalCopies(), before + 5);
    EXPECT_EQ(screen->CardCount(), 5);
    ASSERT_EQ(grid->CardsInGrid().size(), distinct.size());
    // The two grid lists run in parallel: entry i of CardsDuplicate tells how often card i was
    // drawn. A card drawn twice shows "+2"; one drawn once hides the label.
    for (std::size_t i = 0; i < grid->CardsInGrid().size(); ++i) {
        const CardView* entry = grid->CardsInGrid()[i].get();
        const int drawn = grid->CardsDuplicate()[i];
        SCOPED_TRACE(entry->Card()->Settings().id);
        EXPECT_EQ(entry->_cardRevealedCount->gameObject().activeSelf(), drawn > 1);
        if (drawn > 1) {
            EXPECT_EQ(entry->_cardRevealedCount->text(), "+" + std::to_string(drawn));
        }
        // The tag depends on the copies owned after the pack. A card new to the player but drawn
        // twice already has 2 copies and so shows no tag.
        EXPECT_EQ(entry->_newTag->activeSelf(), entry->Card()->CardCount() == 1);
        EXPECT_EQ(entry->_cardCount->text(), std::to_string(entry->Card()->CardCount()) + "/" +
                                                 std::to_string(entry->Card()->CardCountForLevelUp()));
    }
    EXPECT_EQ(pack->State(), PackState::empty);
}

TEST_F(OpeningTest, TheExtraPackIsOfferedUpToTheCapAndGrowsTheGridTotal) {
    // The cap of 2 limits how many extra packs can be taken and the card count gives the size of
    // each, so the totals go 5, 7, 9.
    features->HybridMeta.Config().RvCardPackCapCount = 2;
    features->HybridMeta.Config().RvCardCount = 2;
    Open(5, ScreenPlacement::shop);
    EXPECT_TRUE(OfferShown());
    screen->rvButton->Press();
    EXPECT_FALSE(ContinueShown()) << "the pending continue is stopped";
    // The grid's total grows on the press itself, before the extra cards are dealt: 5 + 2 = 7.
    EXPECT_EQ(grid->TotalCards(), 7);
    RunToEnd();
    EXPECT_EQ(screen->CardCount(), 7);
    EXPECT_TRUE(OfferShown()) << "offered again after the first extra pack";
    screen->rvButton->Press();
    RunToEnd();
    StepSeconds(1.5);  // with the offers used up, continue shows while the last card still flies
    EXPECT_EQ(screen->CardCount(), 9);
    EXPECT_FALSE(OfferShown()) << "not after the second";

    // A cap of 0 means no offer at all, not an unlimited one. The value is changed between two
    // openings, so it must be read anew for each.
    features->HybridMeta.Config().RvCardPackCapCount = 0;
    Open(2, ScreenPlacement::shop);
    EXPECT_FALSE(OfferShown());
}

// Uses several placements because the way onward depends on them. The callback must run exactly
// once, even if the button is pressed twice.
TEST_F(OpeningTest, ContinueLeadsByPlacementAndRunsTheCallbackOnce) {
    int calls = 0;
    Open(1, ScreenPlacement::eliminationRace, [&calls] { ++calls; });
    screen->continueButton->Press();
    screen->continueButton->Press();
    EXPECT_EQ(calls, 1);

    calls = 0;
    Open(1, ScreenPlacement::bundle_popup, [&calls] { ++calls; });
    screen->continueButton->Press();
    EXPECT_EQ(calls, 1);

    // The elimination race's and the end level's packs without a callback stay on the screen.
    calls = 0;
    Open(1, ScreenPlacement::jurassic_race);
    screen->continueButton->Press();
    EXPECT_EQ(ui->CurrentScreen(), screen);
}

// Drawing nothing must not leave the player stuck: although five cards were asked for, the
// sequence still has to reach continue, or Open would run into its limit. The pack ends empty with
// 0 cards counted.
TEST_F(OpeningTest, AShortDrawHandsOutWhatWasDrawn) {
    // The basic engine finds nothing to draw without item cards.
    StartManager(Catalogue(R"({"_characters": [], "_floaties": [], "_gliders": []})"));
    Open(5, ScreenPlacement::shop);
    EXPECT_EQ(screen->CardCount(), 0);
    EXPECT_EQ(pack->State(), PackState::empty);
}

// Quits once the screen counts 2 of 5 cards. The other three must still be credited and the first
// two not again, so the sum has to rise by exactly 5.
TEST_F(OpeningTest, QuittingMidwayCreditsTheCardsNotLandedYet) {
    const CardManager::CardList cards = manager->ItemCards();  // held past the quit
    // Reads the list held by the test and not the manager, so that it can be called after the
    // quit.
    auto copies = [&cards] {
        int total = 0;
        for (const auto& card : cards) total += card->CardCount();
        return total;
    };
    const int before = copies();
    ui->OpenScreen<CardPackOpeningScreen>();
    // Starts the sequence directly, because Open would run it to its end and leave nothing to
    // interrupt.
    screen->StartCardPackSequence(CardPack("endlevelcardpacks", 5, CardRarity::None), ScreenPlacement::shop, {});
    ASSERT_TRUE(StepUntil([this] { return screen->CardCount() == 2; }, 5000));
    world().Quit();
    EXPECT_EQ(copies(), before + 5);
}

// Maps a product id to a material index: small, medium and large packs give 0 to 2, and the end
// level pack has its own, 3. An id that matches none of them falls back to 0, so a result of 0
// does not prove that the id was known.
TEST(CardPack3dVisuelTest, ShopPacksPickTheirMaterialAndOthersTheSmallOne) {
    EXPECT_EQ(CardPack3dVisuel::ProductToSkinID("smallcardpacks"), 0);
    EXPECT_EQ(CardPack3dVisuel::ProductToSkinID("mediumcardpacks"), 1);
    EXPECT_EQ(CardPack3dVisuel::ProductToSkinID("largecardpacks"), 2);
    EXPECT_EQ(CardPack3dVisuel::ProductToSkinID("endlevelcardpacks"), 3);
    EXPECT_EQ(CardPack3dVisuel::ProductToSkinID("com.splashdown.gems"), 0);
}

}  // namespace
}  // namespace cards_testing
