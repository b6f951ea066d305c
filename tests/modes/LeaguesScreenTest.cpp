/*
 * Drives the leagues screen, the league-up popup, the floating XP widget and the scroll camera
 * inside a test world whose frames are stepped by hand. LeaguesScreenTest wires a manager, a scene
 * view and the UI together; a test then puts XP in the wallet, opens the screen through the
 * manager and steps frames until the UI manager reports the awaited screen or popup. Cleaning the
 * UI ends a visit. LeaguesWidgetSlideTest builds on that fixture and needs its SetUp to run first,
 * while ScrollCameraTest needs nothing but a world and feeds touches to a lone camera.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/CardPackConfiguration.h"
#include "cards/CardPackManager.h"
#include "cards/CardPackScreen.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"
#include "modes/LeagueUpOverlayPopup.h"
#include "modes/LeaguesManager.h"
#include "modes/LeaguesSceneView.h"
#include "modes/LeaguesScreen.h"
#include "modes/LeaguesWidgetController.h"
#include "modes/ScrollCamera.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Screen.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "ui/UIManager.h"
#include "tests/modes/LeaguesFixture.h"
#include "ui/UiBuilding.h"

namespace {

using namespace Trevant::Features::Leagues;
using engine::GameObject;
using Trevant::UISystem::UIManager;
using Trevant::UISystem::Building::UiObject;

// The leagues screen over the default ladder, with the league-up popup and the rarity pack screen
// that card-pack rewards open.
class LeaguesScreenTest : public LeaguesWorldTest {
protected:
    // Builds the UI views first, since the pack manager is handed its screen here, then the card
    // packs, then the leagues. The frames stepped at the end let the activated objects start
    // before a test body runs. The base SetUp has to come first because features is used straight
    // after it.
    void SetUp() override {
        LeaguesWorldTest::SetUp();
        features->SkinShop.Config().IsEnabled = true;

        GameObject& uiRoot = UiObject("UI");
        uiRoot.AddComponent<engine::ui::Canvas>();
        CreateObject("UIManager", &uiRoot.transform()).AddComponent<UIManager>();
        screen = &View<LeaguesScreen>("LeaguesScreen", uiRoot);
        popup = &View<LeagueUpOverlayPopup>("LeagueUpOverlayPopup", uiRoot);
        packScreen = &View<Trevant::Features::Cards::CardPackScreen>("CardPackScreen", uiRoot);
        GameObject& packsObject = CreateObject("CardPackManager");
        // The object is held inactive while its component is wired, so that it becomes active only
        // with the configuration and the screen already in place.
        packsObject.SetActive(false);
        auto& packs = packsObject.AddComponent<Trevant::Features::Cards::CardPackManager>();
        packs.cardPackConfiguration = std::make_shared<Trevant::Features::Cards::CardPackConfiguration>();
        // Epic is the one rarity configured here, so a ladder step that pays out a pack of another
        // rarity would find no settings in this fixture.
        Trevant::Features::Cards::RarirySettings epic;
        epic.cardPackRarity = CardRarity::Epic;
        packs.cardPackConfiguration->cardPackSettings.push_back(epic);
        packs.cardPackScreen = packScreen;
        packsObject.SetActive(true);

        GameObject& object = CreateObject("LeaguesManager");
        // Held inactive for the same reason as the card packs. The scene view is created as a
        // child, so it stays inactive in the hierarchy until its manager is switched on.
        object.SetActive(false);
        leagues = &object.AddComponent<LeaguesManager>();
        leagues->configuration = std::make_shared<LeaguesConfiguration>(LeaguesConfiguration::Load());
        scene = &CreateObject("LeaguesScene", &object.transform()).AddComponent<LeaguesSceneView>();
        leagues->sceneView = scene;
        object.SetActive(true);
        StepFrames();
    }

    // Makes a UI object under the parent and puts T on it last, so the canvas and the canvas group
    // are already there when the view is added.
    template <class T>
    T& View(const char* name, GameObject& parent) {
        GameObject& object = UiObject(name, &parent);
        object.AddComponent<engine::ui::Canvas>();
        object.AddComponent<engine::ui::CanvasGroup>();
        return object.AddComponent<T>();
    }

    UIManager& Ui() { return *UIManager::Instance(); }

    // Runs frames, noting each new bar label, until `done` or the frame limit.
    bool RunNotingLabels(const std::function<bool()>& done, int maxFrames = 3000) {
        // The label is noted before done is asked, so the label of the frame that ends the run is
        // kept as well. Only a change from the last entry is added: a bar resting at "310" for
        // many frames gives one entry, and a second run that begins at "310" adds nothing.
        return StepUntil([&] {
            if (labels.empty() || labels.back() != scene->XpLabel()) labels.push_back(scene->XpLabel());
            return done();
        }, maxFrames);
    }

    // These pointers are filled in by SetUp and refer to objects of the test world; no test here
    // deletes them.
    LeaguesScreen* screen = nullptr;
    LeagueUpOverlayPopup* popup = nullptr;
    Trevant::Features::Cards::CardPackScreen* packScreen = nullptr;
    LeaguesManager* leagues = nullptr;
    LeaguesSceneView* scene = nullptr;
    // Bar labels in order of appearance, carried on from one RunNotingLabels call to the next
    // within a test.
    std::vector<std::string> labels;
};

// A reward then a league on the first visit: the bar starts a fifth of a step below step 1, the
// coins are paid at step 1, the popup announces rank_1 at step 2, the bar ends at the balance.
TEST_F(LeaguesScreenTest, ARewardThenARankOnTheFirstVisit) {
    // 470 XP reaches step 1 at 310 and, exactly, step 2 at 470. CompletedSteps holds the steps
    // that were reached but not yet played out, which is why two are listed before the visit.
    wallet->AddBalance(CurrencyType::XP, 470, Tracking::TransactionPlacement::cheat);
    ASSERT_EQ(leagues->CompletedSteps().size(), 2u);
    int finished = 0;
    leagues->OpenLeaguesScreen(false, [&] { ++finished; });
    ASSERT_EQ(Ui().CurrentScreen(), screen);
    EXPECT_TRUE(leagues->IsFirstTimeUserExperienceComplete());

    ASSERT_TRUE(RunNotingLabels([&] { return Ui().CurrentPopup() == popup; }));
    // Step 1 lies before the popup's step, so its 600 coins must already be in the wallet when the
    // popup appears.
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 600);
    EXPECT_EQ(popup->ShownRankId(), "rank_1");
    // The rank step stops being pending as soon as its popup is up, not when the popup is closed.
    EXPECT_FALSE(leagues->IsPendingCompletedSteps());
    // Runs past the popup's whole reveal, which the popup test below finds complete at 2.35 s.
    StepSeconds(2.5);
    popup->Close();
    ASSERT_TRUE(RunNotingLabels([&] { return !scene->IsSequenceRunning(); }));
    // The first label is step 1's 310 XP less a fifth of the step: 310 - 62 = 248. The other two
    // are the thresholds of steps 1 and 2, the second being the balance too.
    EXPECT_EQ(labels, (std::vector<std::string>{"248", "310", "470"}));
    EXPECT_FLOAT_EQ(scene->Progress(), leagues->TotalProgress());
    // The end of the climb is not the end of the visit: the callback waits until the screen is
    // taken down by Clean, which also switches the scene off.
    EXPECT_EQ(finished, 0);
    Ui().Clean();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(scene->gameObject().activeSelf());
}

// A card pack between the steps: the pack's screen replaces the leagues screen without ending the
// visit, the step is completed only once the pack was left, and the reopened screen plays the rest
// and runs the visit's finish once, at its end.
TEST_F(LeaguesScreenTest, ACardPackRewardReopensTheScreenWithTheSameFinish) {
    wallet->AddBalance(CurrencyType::XP, 2240, Tracking::TransactionPlacement::cheat);
    // Settling steps 1 to 5 by hand leaves the card pack at step 6 as the first one to be played
    // out.
    for (int index = 1; index <= 5; ++index) leagues->CompleteStep(leagues->Configuration().GetStepData(index));
    const StepPtr pack = leagues->Configuration().GetStepData(6);
    int finished = 0;
    leagues->OpenLeaguesScreen(false, [&] { ++finished; });
    ASSERT_TRUE(StepUntil([&] { return Ui().CurrentScreen() == packScreen; }));
    EXPECT_EQ(finished, 0) << "the pack screen does not end the visit";
    EXPECT_FALSE(pack->IsCompleted.Value()) << "a quit now keeps the pack owed";

    packScreen->Continue();
    ASSERT_TRUE(StepUntil([&] { return Ui().CurrentScreen() == screen; }));
    // The pack step turns completed between Continue and the return of the leagues screen, so it
    // is not played a second time.
    EXPECT_TRUE(pack->IsCompleted.Value());
    // The reopened screen resumes after the pack; the league announced next is rank_4.
    ASSERT_TRUE(StepUntil([&] { return Ui().CurrentPopup() == popup; }));
    EXPECT_EQ(popup->ShownRankId(), "rank_4");
    popup->Close();
    ASSERT_TRUE(StepUntil([&] { return !scene->IsSequenceRunning(); }));
    EXPECT_FALSE(leagues->IsPendingCompletedSteps());
    // The callback was handed over at the first opening only, so a count of 1 shows that it
    // survived the detour through the pack screen and was not run twice.
    Ui().Clean();
    EXPECT_EQ(finished, 1);
}

// Closing mid-climb stops the routine; what was played out stays, the rest is pending next time.
TEST_F(LeaguesScreenTest, ClosingDuringTheClimbKeepsTheRestPending) {
    // 790 XP reaches steps 1 to 3. The popup belongs to step 2, so step 3, which pays gems, is
    // still ahead when the visit is cut off.
    wallet->AddBalance(CurrencyType::XP, 790, Tracking::TransactionPlacement::cheat);
    leagues->OpenLeaguesScreen(false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Ui().CurrentPopup() == popup; }));
    Ui().Clean();
    // Gives a routine that was still running ample time to pay the gems of step 3, which would
    // make the checks below fail.
    StepSeconds(5.0);
    EXPECT_FALSE(scene->IsSequenceRunning());
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 0);
    // Steps 1 and 2 were played out and have left the list. Step 2 counts although its popup was
    // never closed by hand.
    ASSERT_EQ(leagues->CompletedSteps().size(), 1u);
    EXPECT_EQ(leagues->CompletedSteps().front()->Index, 3);
}

// After the first visit with nothing pending the camera jumps to the progress; the up or down
// button shows only once the camera is 25 units or more from it, and glides it back.
TEST_F(LeaguesScreenTest, TheUpAndDownButtonsPointBackToTheProgress) {
    auto* camera = &CreateObject("Camera", &scene->gameObject().transform()).AddComponent<ScrollCamera>();
    camera->horizontalScrollEnabled = false;
    scene->_scrollCamera = camera;
    // The camera is attached after SetUp has already started the manager, so the scene is built
    // again with the camera in place.
    scene->Build(leagues->Configuration());
    screen->_upButton = &CreateObject("Up", &screen->gameObject().transform()).AddComponent<engine::ui::Button>();
    screen->_downButton = &CreateObject("Down", &screen->gameObject().transform()).AddComponent<engine::ui::Button>();
    wallet->AddBalance(CurrencyType::XP, 470, Tracking::TransactionPlacement::cheat);
    // Both reached steps are settled beforehand so that no climb is pending and only the camera's
    // behaviour is left to see.
    for (int index : {1, 2}) leagues->CompleteStep(leagues->Configuration().GetStepData(index));
    leagues->OpenLeaguesScreen(false, nullptr);
    // Uses up the first visit; the second opening is the one under test.
    Ui().Clean();
    leagues->OpenLeaguesScreen(false, nullptr);
    StepFrames();
    const float progressY = scene->GetProgressPosition().y;
    // Progress is measured in steps, not in XP: 2 of 45 steps on a tower 1260 high gives a height
    // of 56.
    EXPECT_FLOAT_EQ(progressY, 1260.0f * 2.0f / 45.0f);
    EXPECT_FLOAT_EQ(camera->transform().position().y, progressY) << "jumped there at once";

    struct Case {
        float cameraOffset;
        bool up, down;
    };
    // The offset is the camera's height relative to the progress. At +30 the camera is above it
    // and the down button shows; at -30 the up button shows; at 24 either way neither does. With
    // the progress at 56, the lowest camera position tried is 26.
    for (const Case& c : {Case{0.0f, false, false}, Case{24.0f, false, false}, Case{-24.0f, false, false},
                          Case{30.0f, false, true}, Case{-30.0f, true, false}}) {
        camera->transform().SetPosition(engine::Vector3(0.0f, progressY + c.cameraOffset, 0.0f));
        StepFrames();
        EXPECT_EQ(screen->_upButton->gameObject().activeSelf(), c.up) << c.cameraOffset;
        EXPECT_EQ(screen->_downButton->gameObject().activeSelf(), c.down) << c.cameraOffset;
    }
    // The last case left the camera 30 below the progress with the up button showing. The glide is
    // over within 1.1 s, and the button goes away with the distance.
    screen->Callback_OnUpButtonClicked();
    StepSeconds(1.1);
    EXPECT_NEAR(camera->transform().position().y, progressY, 1e-3f);
    EXPECT_FALSE(screen->_upButton->gameObject().activeSelf());
}

// The league-up popup reveals its parts one after the other; its way out comes last.
TEST_F(LeaguesScreenTest, TheLeagueUpPopupRevealsItsPartsInTurn) {
    GameObject& object = popup->gameObject();
    // The popup's parts are attached before it is opened, since opening it starts the reveal.
    popup->_confettiTop = &CreateObject("Top", &object.transform()).AddComponent<engine::render::ParticleSystem>();
    popup->_confettiBottom = &CreateObject("Bottom", &object.transform()).AddComponent<engine::render::ParticleSystem>();
    popup->_leagueIcon = &CreateObject("Icon", &object.transform());
    popup->_title = &CreateObject("Title", &object.transform());
    popup->_description = &CreateObject("Description", &object.transform());
    popup->_continueButton = &CreateObject("Continue", &object.transform());
    popup->_backgroundButton = &CreateObject("Background", &object.transform()).AddComponent<engine::ui::Button>();
    ASSERT_EQ(Ui().OpenPopup<LeagueUpOverlayPopup>(), popup);

    struct Case {
        double until;
        bool top, bottom, icon, title, description, way;
    };
    // Time already stepped. The cases give absolute times since opening, so each one steps only
    // the difference, such as 0.85 - 0.6 = 0.25 s, and the times must rise.
    double at = 0.0;
    for (const Case& c : {Case{0.1, false, false, false, false, false, false},
                          Case{0.6, true, false, false, false, false, false},
                          Case{0.85, true, true, true, false, false, false},
                          Case{1.35, true, true, true, true, false, false},
                          Case{1.85, true, true, true, true, true, false},
                          Case{2.35, true, true, true, true, true, true}}) {
        StepSeconds(c.until - at);
        at = c.until;
        EXPECT_EQ(popup->_confettiTop->gameObject().activeSelf(), c.top) << at;
        EXPECT_EQ(popup->_confettiBottom->gameObject().activeSelf(), c.bottom) << at;
        EXPECT_EQ(popup->_leagueIcon->activeSelf(), c.icon) << at;
        EXPECT_EQ(popup->_title->activeSelf(), c.title) << at;
        EXPECT_EQ(popup->_description->activeSelf(), c.description) << at;
        EXPECT_EQ(popup->_continueButton->activeSelf(), c.way) << at;
        // The background button is judged by whether it can be pressed, not by whether it is
        // active; it becomes usable together with the continue button.
        EXPECT_EQ(popup->_backgroundButton->interactable(), c.way) << at;
    }
    EXPECT_NEAR(popup->_description->transform().localScale().x, 1.0f, 1e-3f);
}

// The widget shows the ladder's state; only a button widget shows the dot of a pending reward.
TEST_F(LeaguesScreenTest, WidgetsFollowTheState) {
    GameObject& object = CreateObject("Widget");
    auto& widget = object.AddComponent<LeaguesWidgetView>();
    widget._notification = &CreateObject("Dot", &object.transform());
    for (const bool isButton : {false, true}) {
        widget._isButtonWidget = isButton;
        // The balance is 400 on the first pass and 800 on the second. Step 1 at 310 is reached and
        // unpaid both times, so the dot depends on the button flag alone.
        wallet->AddBalance(CurrencyType::XP, 400, Tracking::TransactionPlacement::cheat);
        widget.UpdateProgress();
        EXPECT_EQ(widget._notification->activeSelf(), isButton);
    }
    EXPECT_EQ(widget.ShownXp(), 800);
    EXPECT_EQ(widget.ShownRankId(), "rank_1");
    // rank_1 begins at 470 XP and the next league is 660 XP further on, so 800 XP is 330 into that
    // span.
    EXPECT_FLOAT_EQ(widget.ShownProgress(), 330.0f / 660.0f);
}

}  // namespace

namespace {

using Trevant::Features::Leagues::ScrollCamera;

// The tower's camera: a press without movement is a tap, any movement a drag that scrolls within
// the bounds; a glide ignores a second request and blocks input until it ends.
class ScrollCameraTest : public engine::testing::WorldTest {
protected:
    // The bounds leave room to move sideways, so an x that stays at 0 in the tests is due to
    // horizontal scrolling being off and not to the limits.
    void SetUp() override {
        camera = &CreateObject("Camera").AddComponent<ScrollCamera>();
        camera->horizontalScrollEnabled = false;
        camera->SetMinCameraPosition(engine::Vector2(-100.0f, 0.0f));
        camera->SetMaxCameraPosition(engine::Vector2(100.0f, 1235.0f));
        camera->sensitivity = 1000.0f;
        camera->onTap = [this] { ++taps; };
        // The flag is false when a press begins and true when it ends, so one touch adds the pair
        // false, true.
        camera->onDragStateChanged = [this](bool ended) { drags.push_back(ended); };
        StepFrames();
    }

    engine::input::InputSystem& Input() { return world().Service<engine::input::InputSystem>(); }

    ScrollCamera* camera = nullptr;
    int taps = 0;
    std::vector<bool> drags;
};

TEST_F(ScrollCameraTest, TapAgainstDrag) {
    // Touch heights are fractions of the screen height, which keeps the expected travel the same
    // at any resolution.
    const float h = static_cast<float>(engine::input::Screen::height());
    Input().BeginTouch(0, {100.0f, 0.5f * h});
    // Each touch event gets frames of its own, so the camera sees the press before the release.
    StepFrames();
    Input().EndTouch(0, {100.0f, 0.5f * h});
    StepFrames();
    EXPECT_EQ(taps, 1);
    // A plain tap reports a drag state too, at press and at release; what sets it apart from a
    // drag is the onTap call.
    EXPECT_EQ(drags, (std::vector<bool>{false, true}));

    camera->transform().SetPosition(engine::Vector3(0.0f, 600.0f, 0.0f));
    Input().BeginTouch(0, {100.0f, 0.5f * h});
    StepFrames();
    // The touch moves by a tenth of the screen height, and with a sensitivity of 1000 that is 100
    // units: from 600 to 700.
    Input().MoveTouch(0, {100.0f, 0.4f * h});
    StepFrames();
    EXPECT_NEAR(camera->transform().position().y, 700.0f, 0.5f) << "dragging down moves the camera up";
    Input().EndTouch(0, {100.0f, 0.4f * h});
    StepFrames();
    EXPECT_EQ(taps, 1) << "a drag is no tap";
    // Leaves time for any movement that goes on after the release, which must still respect the
    // upper bound.
    StepSeconds(2.0);
    EXPECT_LE(camera->transform().position().y, 1235.0f);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 0.0f);
}

TEST_F(ScrollCameraTest, GlidesAndNormalisedPositions) {
    camera->SetNormalizedPositionY(1.0f);
    EXPECT_FLOAT_EQ(camera->transform().position().y, 1235.0f);
    EXPECT_FLOAT_EQ(camera->GetNormalizedPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(camera->GetNormalizedPosition().x, 0.0f) << "a disabled axis reads 0";
    // The target's x of 50 lies within the bounds but is dropped, because the horizontal axis is
    // disabled.
    camera->FocusOnPosition(engine::Vector3(50.0f, 100.0f, 0.0f), 1.0f);
    camera->FocusOnPosition(engine::Vector3(0.0f, 900.0f, 0.0f), 1.0f);  // ignored
    EXPECT_TRUE(camera->isFocusing);
    // The glide takes 1 s. Ending at 100 and not at 900 shows that the second request was neither
    // followed nor queued.
    StepSeconds(1.1);
    EXPECT_FALSE(camera->isFocusing);
    EXPECT_NEAR(camera->transform().position().y, 100.0f, 0.01f);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 0.0f);
    // With a duration of 0 the camera moves within the call, so no frame is stepped before the
    // check. The target of -50 is held at the lower bound of 0. The earlier glide must be over by
    // now, or this request would be ignored.
    camera->FocusOnPosition(engine::Vector3(0.0f, -50.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(camera->transform().position().y, 0.0f) << "a jump stays within the bounds";
}

}  // namespace

namespace {

// XP granted away from the main menu: the floating widget slides in from its anchor over 0.5 s,
// shows the new XP at 1.25 s, and is gone once it has slid back out at 2.75 s; a second grant
// meanwhile restarts the slide from where the widget is.
class LeaguesWidgetSlideTest : public LeaguesScreenTest {
protected:
    // The widget's own height of 100 is where it comes to rest, and the anchor at 500 is where it
    // slides in from. Both are set before the frames that let the controller start.
    void SetUp() override {
        LeaguesScreenTest::SetUp();
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        flow->FlowLevels = {{-1000, Trevant::Features::FTUE::Feature::Leagues}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
        GameObject& object = CreateObject("LeaguesWidgetController");
        controller = &object.AddComponent<LeaguesWidgetController>();
        GameObject& widget = CreateObject("Floating", &object.transform());
        widget.transform().SetPosition(engine::Vector3(0.0f, 100.0f, 0.0f));
        controller->_view = &widget.AddComponent<LeaguesWidgetView>();
        GameObject& anchor = CreateObject("Anchor", &object.transform());
        anchor.transform().SetPosition(engine::Vector3(0.0f, 500.0f, 0.0f));
        controller->_anchor = &anchor.transform();
        StepFrames();
    }

    float WidgetY() { return controller->_view->transform().position().y; }

    LeaguesWidgetController* controller = nullptr;
};

TEST_F(LeaguesWidgetSlideTest, SlideTiming) {
    LeaguesWidgetView& view = *controller->_view;
    EXPECT_FALSE(view.gameObject().activeSelf());
    wallet->AddBalance(CurrencyType::XP, 100, Tracking::TransactionPlacement::level_end);
    // The grant itself switches the widget on and puts it at the anchor; no frame has been stepped
    // yet.
    EXPECT_TRUE(view.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(WidgetY(), 500.0f);
    StepSeconds(0.55);
    EXPECT_FLOAT_EQ(WidgetY(), 100.0f);
    EXPECT_EQ(view.ShownXp(), 0) << "the count waits for the widget to settle";
    // Brings the time since the grant to 1.3 s, just after the count has begun, so the number is
    // caught between 0 and 100.
    StepSeconds(0.75);
    EXPECT_GT(view.ShownXp(), 0) << "the count runs from 1.25 s";
    EXPECT_LT(view.ShownXp(), 100);
    StepSeconds(0.8);
    EXPECT_FLOAT_EQ(WidgetY(), 100.0f) << "still shown at 2.1 s";
    // Brings the time to 2.8 s, just after the slide out has ended and the widget has been
    // switched off.
    StepSeconds(0.7);
    EXPECT_FALSE(view.gameObject().activeSelf());
    EXPECT_EQ(view.ShownXp(), 100) << "counted up before the slide out";

    wallet->AddBalance(CurrencyType::XP, 100, Tracking::TransactionPlacement::level_end);
    // Half of the 0.5 s slide, so the second grant below arrives while the widget is between 500
    // and 100.
    StepSeconds(0.25);
    const float midway = WidgetY();
    EXPECT_GT(midway, 100.0f);
    EXPECT_LT(midway, 500.0f);
    wallet->AddBalance(CurrencyType::XP, 100, Tracking::TransactionPlacement::level_end);
    EXPECT_FLOAT_EQ(WidgetY(), midway) << "no snap back to the anchor";
    // Long enough after the restart for the count to finish; 300 is the sum of all three grants,
    // so the interrupted one is not lost.
    StepSeconds(2.5);
    EXPECT_EQ(view.ShownXp(), 300);
}

}  // namespace
