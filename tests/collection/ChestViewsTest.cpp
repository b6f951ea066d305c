// The chest strip and the chest popup over a live chest manager: each widget's look by its slot's
// state, the taps (tooltip, popup, opening at once), the arrival of a chest won away from the
// menu, the popup's buttons and its reward preview.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardConfiguration.h"
#include "cards/drop/ClashCardDropConfiguration.h"
#include "collection/chests/ChestManager.h"
#include "collection/chests/ChestPopup.h"
#include "collection/chests/ChestRewardView.h"
#include "collection/chests/ChestSlotUI.h"
#include "collection/chests/ChestUI.h"
#include "collection/chests/PlayerChestSlot.h"
#include "collection/records/ClashChestsRemoteConfig.h"
#include "core/EventBus.h"
#include "core/data/PlayerDataManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/kit/Analytics.h"
#include "platform/kit/PublisherKit.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/system/DeviceClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "services/LocalNotificationManager.h"
#include "tests/collection/ChestsFixture.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"
#include "ui/shapes/UITooltip.h"

namespace {

using engine::GameObject;
using engine::system::DeviceClock;
using engine::system::TimeSpan;
using Trevant::UISystem::Building::UiObject;
using UI = ClashChestStateSwitcher::State;
namespace Drop = Trevant::Features::Cards::CardDrop;

using chests_testing::Kind;

// Builds a small menu world by hand and checks that the chest widgets and the popup follow the
// slots of a live ChestManager. SetUp creates the feature switches, saved data, tooltip and popup
// first and the manager last, because the manager is handed the finished strip. Tests then change
// slots through the manager or directly; after a direct change they call RefreshAllChestSlots, or
// Init for the popup, so that the view reads the new state. The fixture's clock stands still, so a
// countdown moves when a test advances DeviceClock and then steps a frame.
engine::ui::Button& AddButton(const char* name, GameObject& parent) {
    GameObject& object = UiObject(name, &parent);
    // The button starts hidden, so a test that finds it active knows that the state switcher or
    // the popup turned it on.
    object.SetActive(false);
    return object.AddComponent<engine::ui::Button>();
}

class ChestViewsTest : public chests_testing::ChestsFixture {
protected:
    void SetUp() override {
        ChestsFixture::SetUp();
        // Three slots against an order of two chests: Common goes into slot 0 at the start, and
        // Rare is the next one due.
        remote->MaxSlots = 3;
        remote->InitialChestsOrder = {"Common", "Rare"};
        auto features = std::make_shared<Trevant::Features::FeatureConfiguration>();
        features->ClashChestsConfig.Initialize(remote);
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(features);
        FeatureManager::Initialize([] { return 1; });
        CreateObject("PlayerDataManager").AddComponent<Data::PlayerDataManager>();
        CreateObject("Notifications").AddComponent<Trevant::Features::LocalNotification::LocalNotificationManager>();

        GameObject& uiRoot = UiObject("UI");
        uiRoot.AddComponent<engine::ui::Canvas>();
        CreateObject("UIManager", &uiRoot.transform()).AddComponent<Trevant::UISystem::UIManager>();
        GameObject& tooltipObject = UiObject("Tooltip", &uiRoot);
        // The tooltip stays inactive while its toaster and text are wired, and is switched on once
        // both references are set.
        tooltipObject.SetActive(false);
        auto& tooltip = tooltipObject.AddComponent<UITooltip>();
        GameObject& toaster = UiObject("Toaster", &uiRoot);
        toaster.SetActive(false);
        tooltip.descriptionToasterCanvasGroup = &toaster.AddComponent<engine::ui::CanvasGroup>();
        tooltipText = &UiObject("Text", &toaster).AddComponent<engine::ui::TextLabel>();
        tooltip.descriptionToasterDescriptionText = tooltipText;
        tooltipObject.SetActive(true);
        BuildPopup(uiRoot);

        // The mark template has to exist before the slot template, whose builder captures it and
        // gives it to the widgets it makes.
        engine::Template mark = RegisterTemplate("Mark", [](GameObject& root) { root.AddComponent<engine::ui::Image>(); });
        engine::Template widget = RegisterTemplate("Slot", [mark](GameObject& root) {
            auto& slot = root.AddComponent<ChestSlotUI>();
            slot._openPopupButton = &root.AddComponent<engine::ui::Button>();
            slot._chestIconImage = &UiObject("Icon", &root).AddComponent<engine::ui::Image>();
            slot._timerText = &UiObject("Timer", &root).AddComponent<engine::ui::TextLabel>();
            slot._openChestButton = &AddButton("Open", root);
            slot._startUnlockButton = &AddButton("Start", root);
            slot._adSpeedUpButton = &AddButton("SpeedUp", root);
            slot._adTimeText = &UiObject("AdTime", &root).AddComponent<engine::ui::TextLabel>();
            slot.winProgressCheckmarksContainer = &UiObject("Marks", &root).transform();
            slot.checkmarkTemplate = mark;
            slot.checkmarkFilledSprite = Trevant::UISystem::Building::NamedSprite("filled");
            slot.checkmarkEmptySprite = Trevant::UISystem::Building::NamedSprite("empty");
            auto& states = UiObject("States", &root).AddComponent<ClashChestStateSwitcher>();
            // Each button belongs to one state, so the visible button tells which state a widget
            // is in. Empty and InProgress have no entry and therefore no button of their own.
            states._states = {{UI::ReadyToUnlock, {&slot._startUnlockButton->gameObject()}},
                              {UI::Unlocking, {&slot._adSpeedUpButton->gameObject()}},
                              {UI::ReadyToOpen, {&slot._openChestButton->gameObject()}}};
            slot._chestStateSwitcher = &states;
        });
        GameObject& menu = UiObject("Menu", &uiRoot);
        strip = &menu.AddComponent<ChestUI>();
        strip->_chestSlotTemplate = widget;
        strip->chestSlotsContainer = &UiObject("Slots", &menu).transform();
        strip->_packAnimationStartPoint = &UiObject("Start", &menu).transform();

        GameObject& object = CreateObject("ChestManager");
        // The manager must have its chest kinds and its strip before it becomes active, because it
        // builds its slots and widgets from them.
        object.SetActive(false);
        manager = &object.AddComponent<ChestManager>();
        // Tests pick these by index: 0 needs one win, 1 needs three. The names match the entries
        // of InitialChestsOrder, which refers to chests by name.
        manager->_allChests = {Kind("Common", 1, CardRarity::Common), Kind("Rare", 3, CardRarity::Rare)};
        manager->_chestUI = strip;
        object.SetActive(true);
        // The first chest is handed out a frame after loading, so these frames make every test
        // start with Common, still without a win, in slot 0.
        StepFrames(2);
    }
    // Wires a popup on an inactive object and activates it at the end. Becoming active does not
    // show it as a popup: PopupUp stays false until a widget's OpenPopup brings it up.
    void BuildPopup(GameObject& uiRoot) {
        GameObject& object = UiObject("ChestPopup", &uiRoot);
        object.AddComponent<engine::ui::Canvas>();
        object.AddComponent<engine::ui::CanvasGroup>();
        object.SetActive(false);
        popup = &object.AddComponent<ChestPopup>();
        popup->_timerText = &UiObject("Timer", &object).AddComponent<engine::ui::TextLabel>();
        popup->_timeReductionText = &UiObject("Reduction", &object).AddComponent<engine::ui::TextLabel>();
        popup->_startUnlockButton = &AddButton("Start", object);
        popup->_adSpeedUpButton = &AddButton("SpeedUp", object);
        popup->_openChestButton = &AddButton("Open", object);
        popup->_bonusRewardsParent = &UiObject("Bonus", &object).transform();
        popup->_guaranteedRewardsParent = &UiObject("Guaranteed", &object).transform();
        const engine::Template tile = RegisterTemplate("Tile", [](GameObject& root) {
            auto& view = root.AddComponent<ChestRewardView>();
            view._icon = &root.AddComponent<engine::ui::Image>();
            view._amountText = &UiObject("Amount", &root).AddComponent<engine::ui::TextLabel>();
            view._rareRewardSprite = Trevant::UISystem::Building::NamedSprite("rare");
        });
        // One tile serves both reward rows, so a tile's row is told by its parent transform and
        // not by its look.
        popup->_bonusRewardTemplate = tile;
        popup->_guaranteedRewardTemplate = tile;
        object.SetActive(true);
    }

    ChestSlotUI& Widget(int i) { return *strip->Widget(i); }
    // Gives the manager's own slot and not a copy, so a test can set wins on it and pass its
    // address back to the manager.
    PlayerChestSlot& Slot(int i) { return manager->ChestSlots.at(static_cast<std::size_t>(i)); }
    // Reads the state last applied to the widget, which can lag behind the slot's GetUIState until
    // a refresh or until the chest's fly-in has ended.
    UI Look(int i) { return Widget(i)._chestStateSwitcher->CurrentState(); }
    // Asks the UI manager which popup is current, since the popup's object is active from SetUp on
    // and would tell nothing.
    bool PopupUp() { return Trevant::UISystem::UIManager::Instance()->CurrentPopup() == popup; }
    // Counts the recorded analytics events of one name, so a test can tell an event sent once from
    // one sent twice.
    int Events(const std::string& name) {
        int n = 0;
        for (const auto& event : KelmorTarvo::Kit().GetAnalytics().Events())
            if (event.name == name) ++n;
        return n;
    }

    ChestUI* strip = nullptr;
    ChestPopup* popup = nullptr;
    ChestManager* manager = nullptr;
    engine::ui::TextLabel* tooltipText = nullptr;
};

TEST(ChestTimeText, HoursMinutesOrSecondsRoundedUp) {
    const std::pair<float, const char*> cases[] = {{3725.0f, "1h 02m"}, {125.0f, "2m 05s"}, {59.2f, "60s"},
                                                   {0.0f, "0s"},        {-4.0f, "0s"},      {90061.0f, "25h 01m"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ChestUI::FormatTime(seconds), text) << seconds;
}

// Walks the three slots through their states in one run, so later steps depend on the chests and
// wins set by earlier ones.
TEST_F(ChestViewsTest, EachWidgetShowsItsSlotAndTapsByState) {
    ASSERT_EQ(strip->SlotWidgets().size(), 3u);
    EXPECT_EQ(Look(0), UI::Empty) << "the first chest, a one-win chest not won yet, looks empty";
    Widget(0).OpenPopup();
    EXPECT_FALSE(PopupUp());
    EXPECT_EQ(tooltipText->text(), "CHEST_SLOT_EMPTY_TOOLTIP") << "an empty-looking slot gives its hint";

    // A three-win chest with one win is still collecting. The slot is changed behind the strip's
    // back, hence the refresh that follows.
    Slot(1).AssignChest(manager->_allChests[1], 1);
    Slot(1).GamesWonForPreUnlock = 1;
    strip->RefreshAllChestSlots();
    EXPECT_EQ(Look(1), UI::InProgress);
    StepFrames(1);
    const engine::Transform& marks = *Widget(1).winProgressCheckmarksContainer;
    // One mark per win needed: three marks for Rare, the first filled for the win it has and the
    // second still empty.
    ASSERT_EQ(marks.childCount(), 3);
    EXPECT_EQ(marks.GetChild(0)->gameObject().GetComponent<engine::ui::Image>()->sprite()->name(), "filled");
    EXPECT_EQ(marks.GetChild(1)->gameObject().GetComponent<engine::ui::Image>()->sprite()->name(), "empty");

    // A won chest offers its start button, hidden while another chest runs its timer.
    Slot(0).GamesWonForPreUnlock = 1;
    // The slot gets its chest with the needed wins already counted, so slots 0 and 2 now both wait
    // for their timer to be started.
    Slot(2).BecomeOccupiedWithReadyChest(manager->_allChests[0], 2);
    strip->RefreshAllChestSlots();
    EXPECT_TRUE(Widget(2)._startUnlockButton->gameObject().activeSelf());
    manager->StartUnlockingChest(&Slot(0));
    // No refresh is called here: starting a chest through the manager updates the strip itself,
    // including the widgets of the other slots.
    EXPECT_EQ(Look(0), UI::Unlocking);
    EXPECT_FALSE(Widget(2)._startUnlockButton->gameObject().activeSelf());

    // With 900 s left and a speed-up of 900 s the label offers the chest at once.
    DeviceClock::Advance(TimeSpan::FromSeconds(900));
    StepFrames(1);
    strip->RefreshAllChestSlots();
    EXPECT_EQ(Widget(0)._adTimeText->text(), "Open Now!");

    // Ready: tapping opens its pack at once, without the popup.
    DeviceClock::Advance(TimeSpan::FromSeconds(900));
    StepFrames(1);
    // The last 900 s are gone, and the frame alone brings the widget to ReadyToOpen, without a
    // refresh by the test.
    EXPECT_EQ(Look(0), UI::ReadyToOpen);
    EXPECT_TRUE(Widget(0).IsShaking());
    // The same call gave a tooltip on the empty-looking slot. What a tap does is decided by the
    // slot's state at that moment.
    Widget(0).OpenPopup();
    EXPECT_FALSE(PopupUp());
    EXPECT_EQ(Slot(0).State, ChestSlotState::Empty);
    EXPECT_EQ(Events("chest_opened"), 1);
}

// The win is counted at once in the slot, while the widget holds the arrival back until the main
// menu is raised. Slot and widget therefore disagree on purpose for a while.
TEST_F(ChestViewsTest, AChestWonAwayFromTheMenuFliesInOnTheMenu) {
    manager->OnRaceQualified();
    EXPECT_EQ(Slot(0).GetUIState(), UI::ReadyToUnlock);
    // BecomeReady remembers that an arrival is still to be played. Raising the menu event uses it
    // up, so a later visit does not play the same arrival again.
    EXPECT_TRUE(Widget(0).BecomeReady);
    EXPECT_EQ(Events("chest_gained"), 1);
    EventBus::OnMainMenu->Raise();
    EXPECT_EQ(Look(0), UI::Empty) << "empty until its icon has flown in";
    EXPECT_FALSE(Widget(0).BecomeReady);
    // One second of delay, the icon's flight and a small margin; after that the widget may show
    // the slot's real state.
    StepSeconds(1.0 + strip->_moveAnimationDuration + 0.1);
    EXPECT_EQ(Look(0), UI::ReadyToUnlock);
    EXPECT_EQ(Events("chest_gained"), 1) << "sent once";
}

// Follows one chest through both uses of the popup: first to start the timer, then to shorten it.
TEST_F(ChestViewsTest, PopupStartsTheTimerAndASpeedUpThatFinishesOpensTheChest) {
    manager->OnRaceQualified();
    Widget(0).OpenPopup();
    ASSERT_TRUE(PopupUp());
    EXPECT_EQ(popup->SlotData(), &Slot(0));
    EXPECT_TRUE(popup->_startUnlockButton->gameObject().activeSelf());
    // Pressing start closes the popup as well, so the next part has to open it again from the
    // widget.
    popup->_startUnlockButton->Press();
    EXPECT_FALSE(PopupUp());
    EXPECT_EQ(Slot(0).State, ChestSlotState::Unlocking);

    Widget(0).OpenPopup();
    ASSERT_TRUE(PopupUp());
    StepFrames(1);
    // The clock has not moved since the start, so the full 1800 s of a Common chest are shown.
    EXPECT_EQ(popup->_timerText->text(), "30m 00s");
    // Raised from 900 to 1800 s so that one video covers the whole remaining time; with 900 s the
    // chest would still be unlocking.
    remote->AdTimeReductionInSeconds = 1800;
    // The click leaves a request pending in the manager, and the result passed to OnRVWatched is
    // then applied to that slot. The order of the two calls matters.
    popup->OnAdSpeedUpButtonClicked();
    manager->OnRVWatched(true);  // the video watched to its end
    StepFrames(1);
    EXPECT_FALSE(PopupUp()) << "the popup closes on the chest it shows becoming ready";
    EXPECT_EQ(Slot(0).State, ChestSlotState::Empty) << "and the chest opens into its pack";
}

// Equal random rewards are merged into a single tile whose amount is their number, so a list of
// like entries does not fill the row with copies.
TEST_F(ChestViewsTest, RewardPreviewCountsTheSameRandomCardOnce) {
    auto drops = std::make_shared<Drop::ClashCardDropConfiguration>();
    Drop::PackDefinition pack;
    pack.packType = CardRarity::Rare;
    Drop::RewardDefinition rare;
    rare.randomInRarity = true;
    rare.rarity = CardRarity::Rare;
    rare.availableTypes = {CardType::Character};
    Drop::FreeBonusSlot bonus;
    // Three identical entries in one bonus slot: the preview must give one tile with "3", not
    // three tiles.
    for (int i = 0; i < 3; ++i) {
        Drop::BonusRewardDefinition entry;
        entry.reward = rare;
        bonus.potentialRewards.push_back(entry);
    }
    pack.bonusSlots = {bonus};
    drops->_cardPackDropConfigs = {pack};
    // Rebuild comes after the packs are in place, and the configuration is given to the popup
    // before Init, which draws the preview from it.
    drops->Rebuild();
    popup->_dropConfiguration = drops;
    // The chest's rarity has to match the pack's: Rare is used for both, and that is how the popup
    // finds this pack.
    Slot(1).AssignChest(manager->_allChests[1], 1);
    popup->Init(&Slot(1));
    const engine::Transform& tiles = *popup->_bonusRewardsParent;
    ASSERT_EQ(tiles.childCount(), 1);
    const auto& tile = *tiles.GetChild(0)->gameObject().GetComponent<ChestRewardView>();
    EXPECT_EQ(tile._amountText->text(), "3");
    // A random card has no picture of its own to show, so the tile takes the sprite set for its
    // rarity.
    EXPECT_EQ(tile._icon->sprite()->name(), "rare");
}

}  // namespace
