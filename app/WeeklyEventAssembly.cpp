/*
 * Builds the weekly event's view objects in code and wires them to their controllers. The builders
 * create named child objects and store the addresses of those objects or their components in
 * controller fields, so the controllers point into the object tree. BuildWeeklyEventUi puts the
 * leaderboard screen and four popups under the UI root, BuildRoundPanel hands two parts to the
 * elimination race screen, and RegisterTemplates adds the star template to the world. The main
 * menu must exist before BuildWeeklyEventUi, which looks up a button in it.
 */
#include "app/WeeklyEventAssembly.h"

#include "app/UiViews.h"
#include "events/WeeklyEventEliminationScreenInfoController.h"
#include "events/WeeklyEventPopups.h"
#include "events/WeeklyEventRaceScoreWidget.h"
#include "events/WeeklyEventScreenController.h"
#include "modes/EliminationRaceScreen.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "screens/MainMenuScreen.h"
#include "ui/UiBuilding.h"

namespace WeeklyEventAssembly {

namespace {

using engine::GameObject;
using Trevant::UISystem::Building::UiObject;

using AppUi::ButtonObject;
using AppUi::Hidden;
using AppUi::Label;
using AppUi::Picture;

// The row component is already on its object here. Its parts are created under that object with
// the same names in each row, so only the parent tells them apart.
void BuildRow(WeeklyEventParticipantController& row) {
    GameObject& object = row.gameObject();
    row.positionText = &Label("Position", object);
    row.positionSuffixText = &Label("PositionSuffix", object);
    row.scoreText = &Label("Score", object);
    row.playerIndicator = &Hidden("PlayerIndicator", object);
    row.firstPlaceBackground = &Hidden("FirstPlaceBackground", object);
    row.firstPlaceReward = &Hidden("FirstPlaceReward", object);
    row.mainPlayerCrown = &Hidden("MainPlayerCrown", object);
    row.opponentCrown = &Hidden("OpponentCrown", object);
    row.profileImage = &Picture("Profile", object);
    row.rewardBackgroundImage = &Picture("RewardBackground", object);
    row.rewardImage = &Picture("Reward", object);
}

void BuildScreen(GameObject& uiRoot) {
    auto& screen = AppUi::AddView<WeeklyEventScreenController>("WeeklyEventScreen", uiRoot);
    GameObject& object = screen.gameObject();
    screen.timerText = &Label("Timer", object);
    GameObject& rows = UiObject("Rows", &object);
    // The heading is created before the rows under the same parent, so a row's index in
    // participantsControllers is not its child index: row 0 comes after the heading.
    UiObject("Heading", &rows);
    for (int i = 0; i < WeeklyEventModel::ProfilesCount; ++i) {
        auto& row = UiObject("Row", &rows).AddComponent<WeeklyEventParticipantController>();
        BuildRow(row);
        screen.participantsControllers.emplace_back(&row);
    }
    // The bar's texts, slider and pictures hang under the bar's own object, while the buttons hang
    // under the screen, so switching the bar off leaves the buttons as they are.
    auto& bar = UiObject("ProgressiveReward", &object).AddComponent<WeeklyEventProgressiveRewardController>();
    bar.scoreText = &Label("Score", bar.gameObject());
    bar.nextRewardScoreNeededText = &Label("Needed", bar.gameObject());
    bar.rewardAmountText = &Label("Amount", bar.gameObject());
    bar.slider = &UiObject("Slider", &bar.gameObject()).AddComponent<engine::ui::Slider>();
    bar.rewardIcon = &Picture("RewardIcon", bar.gameObject());
    bar.profileImage = &Picture("Profile", bar.gameObject());
    screen.progressiveRewardsController = &bar;
    screen.buttonClaimProgressiveReward = &ButtonObject("ClaimButton", object);
    screen.buttonRv = &ButtonObject("DoubleRewardButton", object);
    screen.buttonInfo = &ButtonObject("InfoButton", object);
    screen.buttonBack = &ButtonObject("BackButton", object);
    // The time text is a child of this container, so the container's active state hides or shows
    // both together.
    GameObject& doubleTimer = Hidden("DoubleRewardTimer", object);
    screen.doubleRewardTimerContainer = &doubleTimer;
    screen.doubleRewardTimerText = &Label("TimeLeft", doubleTimer);
}

}  // namespace

void RegisterTemplates(engine::World& world) {
    // A second call for the same world stops here, so the template is registered once.
    if (world.templates().Find(WeeklyEventEliminationScreenInfoController::StarTemplateName)) return;
    world.templates().Register(WeeklyEventEliminationScreenInfoController::StarTemplateName,
                               [](GameObject& root) { root.AddComponent<engine::ui::Image>(); });
}

void BuildWeeklyEventUi(GameObject& uiRoot, MainMenuScreen& menu) {
    BuildScreen(uiRoot);

    auto& start = AppUi::AddView<WeeklyEventStartPopupController>("WeeklyEventStartPopup", uiRoot);
    start._timerText = &Label("Timer", start.gameObject());
    start.startButton = &ButtonObject("StartButton", start.gameObject());
    start.closeButton = &ButtonObject("CloseButton", start.gameObject());

    auto& info = AppUi::AddView<WeeklyEventInfoScreenController>("WeeklyEventInfoScreen", uiRoot);
    info.closeButton = &ButtonObject("CloseButton", info.gameObject());

    auto& claim = AppUi::AddView<WeeklyEventClaimRewardPopup>("WeeklyEventClaimRewardPopup", uiRoot);
    claim.positionText = &Label("Position", claim.gameObject());
    claim.positionSuffixText = &Label("PositionSuffix", claim.gameObject());
    claim.rewardImage = &Picture("Reward", claim.gameObject());
    claim.characterReward = &Hidden("CharacterReward", claim.gameObject());
    claim.claimButton = &ButtonObject("ClaimButton", claim.gameObject());

    auto& collect = AppUi::AddView<WeeklyEventCollectScorePopup>("WeeklyEventCollectScorePopup", uiRoot);
    GameObject& panel = collect.gameObject();
    collect.scoreText = &Label("Score", panel);
    collect.timerText = &Label("Timer", panel);
    collect.rvButton = &ButtonObject("DoubleRewardButton", panel);
    collect.collectButton = &ButtonObject("CollectButton", panel);
    // The bottom button sits in a container of its own and the popup points to both, so switching
    // the container off takes the button with it.
    GameObject& bottom = UiObject("CollectBottom", &panel);
    collect.collectButtonBottom = &bottom;
    collect.collectBottomButton = &ButtonObject("Button", bottom);
    collect.starsSpawnPoint = &UiObject("StarsSpawnPoint", &panel).transform();
    collect.starsContainer = &UiObject("Stars", &panel).transform();
    // Find yields null when the menu has no such child; the menu's own transform is used then, so
    // mainScreenButtonView is set either way. Building this before the menu has its button would
    // silently pick the fallback.
    if (engine::Transform* button = menu.transform().Find("WeeklyEventButton")) collect.mainScreenButtonView = button;
    else collect.mainScreenButtonView = &menu.transform();
}

void BuildRoundPanel(GameObject& parent, Trevant::Features::EliminationRace::EliminationRaceScreen& screen) {
    // Both are filled in before their creation hooks run, and start hidden: the screen shows them.
    GameObject& widgetObject = UiObject("WeeklyEventStarsCounter", &parent);
    // The object is switched off before the component is added. In the other order the creation
    // hook could run while scoreText and starImage are still unset.
    widgetObject.SetActive(false);
    auto& widget = widgetObject.AddComponent<WeeklyEventRaceScoreWidget>();
    widget.scoreText = &Label("Score", widgetObject);
    widget.starImage = &UiObject("Star", &widgetObject);

    GameObject& panelObject = UiObject("WeeklyEventBonusStars", &parent);
    panelObject.SetActive(false);
    auto& group = panelObject.AddComponent<engine::ui::CanvasGroup>();
    GameObject& label = UiObject("BonusStars", &panelObject);
    auto& text = label.AddComponent<engine::ui::TextLabel>();
    GameObject& vfx = UiObject("Stars", &panelObject);
    // Added after the group, the label and the star container exist, so its three fields can be
    // filled at once while the object is inactive.
    auto& panel = panelObject.AddComponent<WeeklyEventEliminationScreenInfoController>();
    panel.bonusStarsText = &text;
    panel.canvasGroup = &group;
    panel.vfxContainer = &vfx.transform();

    screen.weeklyEventBonusStars = &panel;
    screen.weeklyEventStarsCounter = &widget;
    // Reads starImage from the widget, so the counter must be wired before this line.
    screen.weeklyEventStarsDestination = &widget.starImage->transform();
}

}  // namespace WeeklyEventAssembly
