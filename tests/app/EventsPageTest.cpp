// The events page on the executable's scenes: its cards' states, countdowns, next starts, order
// and dots, and the main-menu button that opens it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameStartup.h"
#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "events/EventsPageButton.h"
#include "events/EventsPageManager.h"
#include "events/EventsPageScreen.h"
#include "events/EventsPageWidget.h"
#include "events/JurassicRaceButtonView.h"
#include "events/JurassicRaceManager.h"
#include "events/JurassicRaceScreen.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DeviceClock.h"
#include "platform/system/TimeZone.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/UIManager.h"

namespace {

using engine::system::DateTime;
using Trevant::Features::JurassicRace::JurassicRaceManager;
using Trevant::UISystem::UIManager;

// Runs the page under a clock and time zone set by hand, so every weekday and countdown text can
// be compared exactly.
class EventsPageTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::KeyValueStore::UseInMemory();
        engine::system::TimeZone::SetLocal(engine::system::TimeZone::Fixed(engine::system::TimeSpan(0, 0, 0), "UTC"));
        // Tests that need an open event call SetNow again before Start.
        SetNow(DateTime(2024, 3, 15, 12, 0, 0));  // a Friday: both events closed
    }
    // Start edits both records in place, and they are static like the clock and the zone, so all
    // four are put back for the tests that follow.
    void TearDown() override {
        FeatureManager::Configuration().JurassicRace.Initialize(
            std::make_shared<Trevant::Features::JurassicRace::JurassicRaceRemoteConfiguration>());
        FeatureManager::Configuration().EventsPage.Initialize(std::make_shared<EventsPageRemoteConfiguration>());
        engine::system::DeviceClock::UseSystemClock();
        engine::system::TimeZone::ResetLocal();
    }
    static void SetNow(DateTime now) { engine::system::DeviceClock::SetUtcNow(now); }

    // The game loaded with the page and the jurassic event on from the first level.
    EventsPageManager& Start() {
        engine::Random::InitState(1);
        EXPECT_TRUE(GameStartup::Run(world(), nullptr).gameLoaded);
        auto& jurassic = FeatureManager::Configuration().JurassicRace.Config();
        jurassic.IsEnabled = true;
        jurassic.FirstTimeAppearance = 0;
        FeatureManager::Configuration().EventsPage.Config().IsEnabled = true;
        MainMenu();
        EventsPageManager* page = EventsPageManager::Instance();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    void MainMenu() {
        EventBus::OnMainMenu->Raise();
        StepFrames(2);
    }
    // The index is the widget's fixed position in the screen's list. It does not change when the
    // cards are reordered; Slot gives the place on the page.
    static EventsPageWidget& Card(EventsPageManager& page, int index) {
        return *page.GetEventsPageScreen()->_eventsPageWidgets[static_cast<std::size_t>(index)];
    }
    // A card sits inside a holder, and the holder is what gets reordered, so its parent's index
    // counts. The overload below reads the object's own index, as the divider lies directly among
    // the holders.
    static int Slot(EventsPageWidget& card) { return card.transform().parent()->GetSiblingIndex(); }
    static int Slot(engine::GameObject& object) { return object.transform().GetSiblingIndex(); }
    // A dot that is not assigned counts as off.
    static bool Dot(const engine::Ref<engine::GameObject>& dot) { return dot && dot->activeSelf(); }
    static constexpr int kEndless = 0;
    static constexpr int kJurassic = 1;
};

TEST_F(EventsPageTest, WithBothEventsClosedTheDividerLeadsAndTheSoonestStartComesFirst) {
    EventsPageManager& page = Start();
    EventsPageButton* button = page._eventsPageButton.get();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->gameObject().activeSelf());
    // Neither event is open, so there is nothing for the menu button to announce.
    EXPECT_FALSE(Dot(button->_notification));
    page.EventsPageOpenButton->Press();
    EventsPageScreen* screen = page.GetEventsPageScreen();
    // Checked straight after the press, so opening the page must not need a frame.
    ASSERT_EQ(UIManager::Instance()->CurrentScreen(), screen);

    EventsPageWidget& endless = Card(page, kEndless);
    EventsPageWidget& jurassic = Card(page, kJurassic);
    EXPECT_FALSE(endless.IsActive());
    EXPECT_FALSE(jurassic.IsActive());
    // Open cards come before the divider and closed ones after it. With none open the divider
    // takes slot 0, and the closed cards follow by next start: from Friday, Saturday is one day
    // away and Wednesday five.
    EXPECT_EQ(Slot(*screen->_separator), 0);
    EXPECT_EQ(Slot(jurassic), 1) << "Saturday starts before Wednesday";
    EXPECT_EQ(Slot(endless), 2);
    // The placeholder has to stay the last child however the cards are sorted.
    EXPECT_EQ(screen->_scrollViewContent->transform().children().back()->name(), "PlaceholderHolder");
    // A closed card shows the weekday of its next start where an open one shows the time left.
    EXPECT_EQ(jurassic._countDown->text(), "SATURDAY");
    EXPECT_EQ(endless._countDown->text(), "WEDNESDAY");
    EXPECT_FALSE(jurassic._playButton->interactable());
    EXPECT_FALSE(Dot(jurassic._notification));
    EXPECT_EQ(jurassic._description->text(), "Be the first to win 30 jurassic races.");

    page.EventsPageBackButton->Press();
    EXPECT_NE(UIManager::Instance()->CurrentScreen(), screen);
}

TEST_F(EventsPageTest, AnOpenEventLeadsWithItsDotUntilPlayedFromItsCardAndClosesAtTheEndOfItsCountdown) {
    // Set before Start, because the event looks at the clock when the main menu is raised there.
    SetNow(DateTime(2024, 3, 16, 10, 0, 0));  // a Saturday: the jurassic window is open
    EventsPageManager& page = Start();
    JurassicRaceManager* event = JurassicRaceManager::Instance();
    ASSERT_TRUE(event && event->IsInitialized());
    EXPECT_FALSE(event->_jurassicRaceButtonView->gameObject().activeSelf()) << "the page takes the event's own button";
    EventsPageWidget& jurassic = Card(page, kJurassic);
    EXPECT_TRUE(jurassic.IsActive());
    EXPECT_TRUE(Dot(jurassic._notification));
    EXPECT_TRUE(Dot(page._eventsPageButton->_notification)) << "the menu button shows the open event's dot";

    page.EventsPageOpenButton->Press();
    EventsPageScreen* screen = page.GetEventsPageScreen();
    // One open card takes slot 0, which pushes the divider to 1 and the closed card to 2.
    EXPECT_EQ(Slot(jurassic), 0);
    EXPECT_EQ(Slot(*screen->_separator), 1);
    EXPECT_EQ(Slot(Card(page, kEndless)), 2);
    EXPECT_EQ(jurassic._progress->text(), "0 wins");
    // Still the full 48 hours although frames have been stepped: the label follows the device
    // clock, which moves only when the test sets it.
    EXPECT_EQ(jurassic._countDown->text(), "48h 0m 0s");
    SetNow(DateTime(2024, 3, 16, 10, 0, 5));
    // Slightly more than a second, so that one refresh is sure to fall within it. The clock is
    // five seconds on, and 48h less 5s gives 47h 59m 55s, whatever time was stepped.
    StepSeconds(1.1);
    EXPECT_EQ(jurassic._countDown->text(), "47h 59m 55s") << "refreshed once a second while open";

    jurassic._playButton->Press();
    auto* jurassicScreen = UIManager::Instance()->GetScreen<Trevant::Features::JurassicRace::JurassicRaceScreen>();
    ASSERT_TRUE(StepUntil([&] { return UIManager::Instance()->CurrentScreen() == jurassicScreen; }, 60));
    // Playing from the card marks it as visited and puts its dot out.
    EXPECT_FALSE(Dot(jurassic._notification));
    EXPECT_TRUE(jurassic.Visited());
    // Raising the menu makes the page look at its events again; the event is still open, so only
    // the visit keeps the dot off.
    MainMenu();
    EXPECT_FALSE(Dot(jurassic._notification)) << "played once, its dot stays off";
    EXPECT_FALSE(Dot(page._eventsPageButton->_notification));

    // The countdown runs on while the page is closed; at its end the card closes on its next start.
    SetNow(DateTime(2024, 3, 18, 10, 0, 1));
    StepSeconds(1.1);
    // The page was left when the event's screen opened, so the card has to close without being on
    // show. Its label then goes from the time left to the next start, again a Saturday.
    EXPECT_FALSE(jurassic.IsActive());
    EXPECT_FALSE(jurassic._playButton->interactable());
    EXPECT_EQ(jurassic._countDown->text(), "SATURDAY");
}

}  // namespace
