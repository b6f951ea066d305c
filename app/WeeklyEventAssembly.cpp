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

engine::ui::TextLabel& Text(const char* name, GameObject& parent) {
    return UiObject(name, &parent).AddComponent<engine::ui::TextLabel>();
}

engine::ui::Button& Button(const char* name, GameObject& parent) {
    GameObject& object = UiObject(name, &parent);
    object.AddComponent<engine::ui::Image>();
    return object.AddComponent<engine::ui::Button>();
}

GameObject& Hidden(const char* name, GameObject& parent) {
    GameObject& object = UiObject(name, &parent);
    object.SetActive(false);
    return object;
}

void BuildRow(WeeklyEventParticipantController& row) {
    GameObject& object = row.gameObject();
    row.positionText = &Text("Position", object);
    row.positionSuffixText = &Text("PositionSuffix", object);
    row.scoreText = &Text("Score", object);
    row.playerIndicator = &Hidden("PlayerIndicator", object);
    row.firstPlaceBackground = &Hidden("FirstPlaceBackground", object);
    row.firstPlaceReward = &Hidden("FirstPlaceReward", object);
    row.mainPlayerCrown = &Hidden("MainPlayerCrown", object);
    row.opponentCrown = &Hidden("OpponentCrown", object);
    row.rewardImage = &Text("Reward", object);
}

void BuildScreen(GameObject& uiRoot) {
    auto& screen = AppUi::AddView<WeeklyEventScreenController>("WeeklyEventScreen", uiRoot);
    GameObject& object = screen.gameObject();
    screen.timerText = &Text("Timer", object);
    GameObject& rows = UiObject("Rows", &object);
    UiObject("Heading", &rows);
    for (int i = 0; i < WeeklyEventModel::ProfilesCount; ++i) {
        auto& row = UiObject("Row", &rows).AddComponent<WeeklyEventParticipantController>();
        BuildRow(row);
        screen.participantsControllers.emplace_back(&row);
    }
    auto& bar = UiObject("ProgressiveReward", &object).AddComponent<WeeklyEventProgressiveRewardController>();
    bar.scoreText = &Text("Score", bar.gameObject());
    bar.nextRewardScoreNeededText = &Text("Needed", bar.gameObject());
    bar.rewardAmountText = &Text("Amount", bar.gameObject());
    bar.slider = &UiObject("Slider", &bar.gameObject()).AddComponent<engine::ui::Slider>();
    bar.rewardIcon = &UiObject("RewardIcon", &bar.gameObject()).transform();
    screen.progressiveRewardsController = &bar;
    screen.buttonClaimProgressiveReward = &Button("ClaimButton", object);
    screen.buttonRv = &Button("DoubleRewardButton", object);
    screen.buttonInfo = &Button("InfoButton", object);
    screen.buttonBack = &Button("BackButton", object);
    GameObject& doubleTimer = Hidden("DoubleRewardTimer", object);
    screen.doubleRewardTimerContainer = &doubleTimer;
    screen.doubleRewardTimerText = &Text("TimeLeft", doubleTimer);
}

}  // namespace

void RegisterTemplates(engine::World& world) {
    if (world.templates().Find(WeeklyEventEliminationScreenInfoController::StarTemplateName)) return;
    world.templates().Register(WeeklyEventEliminationScreenInfoController::StarTemplateName,
                               [](GameObject& root) { root.AddComponent<engine::ui::Image>(); });
}

void BuildWeeklyEventUi(GameObject& uiRoot, MainMenuScreen& menu) {
    BuildScreen(uiRoot);

    auto& start = AppUi::AddView<WeeklyEventStartPopupController>("WeeklyEventStartPopup", uiRoot);
    start._timerText = &Text("Timer", start.gameObject());
    start.startButton = &Button("StartButton", start.gameObject());
    start.closeButton = &Button("CloseButton", start.gameObject());

    auto& info = AppUi::AddView<WeeklyEventInfoScreenController>("WeeklyEventInfoScreen", uiRoot);
    info.closeButton = &Button("CloseButton", info.gameObject());

    auto& claim = AppUi::AddView<WeeklyEventClaimRewardPopup>("WeeklyEventClaimRewardPopup", uiRoot);
    claim.positionText = &Text("Position", claim.gameObject());
    claim.positionSuffixText = &Text("PositionSuffix", claim.gameObject());
    claim.rewardText = &Text("Reward", claim.gameObject());
    claim.characterReward = &Hidden("CharacterReward", claim.gameObject());
    claim.claimButton = &Button("ClaimButton", claim.gameObject());

    auto& collect = AppUi::AddView<WeeklyEventCollectScorePopup>("WeeklyEventCollectScorePopup", uiRoot);
    GameObject& panel = collect.gameObject();
    collect.scoreText = &Text("Score", panel);
    collect.timerText = &Text("Timer", panel);
    collect.rvButton = &Button("DoubleRewardButton", panel);
    collect.collectButton = &Button("CollectButton", panel);
    GameObject& bottom = UiObject("CollectBottom", &panel);
    collect.collectButtonBottom = &bottom;
    collect.collectBottomButton = &Button("Button", bottom);
    collect.starsSpawnPoint = &UiObject("StarsSpawnPoint", &panel).transform();
    collect.starsContainer = &UiObject("Stars", &panel).transform();
    if (engine::Transform* button = menu.transform().Find("WeeklyEventButton")) collect.mainScreenButtonView = button;
    else collect.mainScreenButtonView = &menu.transform();
}

void BuildRoundPanel(GameObject& uiRoot, Trevant::Features::EliminationRace::EliminationRaceScreen& screen) {
    // Both are filled in before their creation hooks run.
    GameObject& widgetObject = UiObject("WeeklyEventRaceScoreWidget", &uiRoot);
    widgetObject.SetActive(false);
    auto& widget = widgetObject.AddComponent<WeeklyEventRaceScoreWidget>();
    widget.scoreText = &Text("Score", widgetObject);
    widget.starImage = &UiObject("Star", &widgetObject);
    widgetObject.SetActive(true);

    GameObject& panelObject = UiObject("WeeklyEventInfo", &screen.gameObject());
    panelObject.SetActive(false);
    auto& group = panelObject.AddComponent<engine::ui::CanvasGroup>();
    GameObject& label = UiObject("BonusStars", &panelObject);
    auto& text = label.AddComponent<engine::ui::TextLabel>();
    GameObject& vfx = UiObject("Stars", &panelObject);
    auto& panel = panelObject.AddComponent<WeeklyEventEliminationScreenInfoController>();
    panel.bonusStarsText = &text;
    panel.canvasGroup = &group;
    panel.vfxContainer = &vfx.transform();
    panelObject.SetActive(true);

    screen.weeklyEventInfo = &panel;
    screen.weeklyEventScoreWidget = &widget;
    screen.weeklyEventStarDestination = &widget.starImage->transform();
}

}  // namespace WeeklyEventAssembly
