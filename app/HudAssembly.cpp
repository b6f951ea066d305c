/*
 * Builds the race HUD's toasters, kill counters and gauges and the main menu's widgets in code: it
 * creates the objects, adds the components and points the views' fields at the parts they drive.
 * The numbers and texts come from the two designer records, which the builders read and do not
 * change. The small animator controllers the toasters and the streak gauge need are put together
 * here too. Order matters in places: the toaster view, the news strip and the event button are
 * kept inactive until their fields are set, and calls such as Reset and Init come after the wiring
 * they may rely on.
 */
#include "app/HudAssembly.h"
#include "app/UiViews.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/DataFile.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "screens/EnvironmentMapElement.h"
#include "screens/InGameScreen.h"
#include "screens/KillStreakPanel.h"
#include "screens/KillCountPopUp.h"
#include "screens/MainMenuScreen.h"
#include "screens/NewsTicker.h"
#include "screens/TargetModeHeightMeter.h"
#include "screens/TopCoinContainer.h"
#include "screens/WeeklyEventMainScreenButtonView.h"
#include "screens/settingsBtn.h"
#include "screens/notifications/AnimatedToastersVerticalLayout.h"
#include "screens/notifications/GameplayNotification.h"
#include "screens/notifications/InGameNotificationManager.h"
#include "screens/notifications/NewNotificationView.h"
#include "screens/notifications/NotificationView.h"
#include "ui/UiBuilding.h"
#include "ui/layout/AnimatedLayoutItemAnimator.h"

namespace HudAssembly {

namespace {

using engine::GameObject;
using engine::anim::AnimatorController;
using engine::anim::AnimatorParameterType;
using Trevant::UISystem::Building::UiObject;
using AppUi::Label;

// Makes one animator state. A non-empty endEvent adds a single event at time 1.0, whatever the
// state's length is; the toasters use it to learn that the state has run out.
engine::anim::AnimatorState State(std::string name, float seconds, bool loop, std::string endEvent = {}) {
    engine::anim::AnimatorState state;
    state.name = std::move(name);
    state.length = seconds;
    state.loop = loop;
    if (!endEvent.empty()) state.events.push_back({1.0f, std::move(endEvent), {}, 0.0f, 0});
    return state;
}

// Wraps one layer into a controller. The layer's name is overwritten with "Base", so a caller need
// not set it. The result is shared and const, which lets many animators hold the same controller.
std::shared_ptr<const AnimatorController> Animation(std::string name, std::vector<engine::anim::AnimatorParameter> parameters,
                                                    engine::anim::AnimatorLayer layer) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = std::move(name);
    controller->parameters = std::move(parameters);
    layer.name = "Base";
    controller->layers.push_back(std::move(layer));
    return controller;
}

// A toaster of the toaster view: hidden, shown on "Show", and on "Hide" a way out whose end hands
// the toaster back to its list.
std::shared_ptr<const AnimatorController> ListToasterAnimation(const RaceHud& setup) {
    using engine::anim::AnimatorConditionMode;
    // The toaster starts in Hidden and waits there for a trigger.
    engine::anim::AnimatorLayer layer;
    layer.defaultState = "Hidden";
    // Hidden and Shown loop, so they last until a trigger ends them. Hiding does not loop: it runs
    // once for toasterHideSeconds, 0.3 by default, and then raises OnComplete.
    layer.states = {State("Hidden", 1.0f, true), State("Shown", 1.0f, true),
                    State("Hiding", setup.toasterHideSeconds, false, "OnComplete")};
    // The source state is left empty, so neither trigger is tied to the state the toaster is in.
    // The streak gauge's transitions name their source states instead.
    layer.transitions = {{"", "Shown", {{AnimatorConditionMode::If, AnimatedLayoutItemAnimator::ShowTrigger}}},
                         {"", "Hiding", {{AnimatorConditionMode::If, AnimatedLayoutItemAnimator::HideTrigger}}}};
    return Animation("ListToaster",
                     {{AnimatedLayoutItemAnimator::ShowTrigger, AnimatorParameterType::Trigger},
                      {AnimatedLayoutItemAnimator::HideTrigger, AnimatorParameterType::Trigger}},
                     std::move(layer));
}

// A toaster of the older view: shown for its time, then gone.
std::shared_ptr<const AnimatorController> OlderToasterAnimation(const RaceHud& setup) {
    // Show is the sole state and there are no transitions, so the toaster's life is the length of
    // that state: with the default olderToasterSeconds the Hide event comes after 1.5 seconds.
    engine::anim::AnimatorLayer layer;
    layer.states = {State("Show", setup.olderToasterSeconds, false, "Hide")};
    return Animation("OlderToaster",
                     {{Notification::BigParameter, AnimatorParameterType::Bool},
                      {Notification::LongParameter, AnimatorParameterType::Bool}},
                     std::move(layer));
}

// Gives the side and the middle list the same item limit and spacing. The caller keeps the
// returned layout as the list's _layout.
AnimatedToastersVerticalLayout& AddList(std::string_view name, GameObject& parent, const RaceHud& setup) {
    GameObject& object = UiObject(name, &parent);
    auto& layout = object.AddComponent<AnimatedToastersVerticalLayout>();
    layout.maxItems = setup.maxToasters;
    layout.spacing = setup.toasterSpacing;
    return layout;
}

// One kind's template: the title, reward and icon of a text toaster; the pool landing's toaster
// also has a title per ring size.
GameplayNotification& AddTemplate(GameObject& templates, NotificationType type, const RaceHud& setup,
                                  const std::shared_ptr<const AnimatorController>& animation) {
    // The name carries the kind's number, so kind 3 becomes "Toaster3".
    GameObject& root = UiObject("Toaster" + std::to_string(static_cast<int>(type)), &templates);
    root.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(setup.toasterSize);
    auto& animator = root.AddComponent<engine::anim::Animator>();
    animator.SetController(animation);
    // The item animator plays the controller set just above through this animator, and its visible
    // time is the value that AddTemplates also stores as the list's _duration. Both come from
    // toasterSeconds, so they stay equal.
    auto& item = root.AddComponent<AnimatedLayoutItemAnimator>();
    item._animator = &animator;
    item._visibilityDuration = setup.toasterSeconds;
    // Points at whichever component the branch adds. PoolLandingToaster is also a
    // NotificationText, so the title, reward and icon common to both can be set once after the
    // branch.
    NotificationText* toaster = nullptr;
    if (type == NotificationType::PoolLanding) {
        auto& pool = root.AddComponent<PoolLandingToaster>();
        pool._emojiImage = &UiObject("Emoji", &root).AddComponent<engine::ui::Image>();
        // The three ring-size texts are kept as objects and not as labels, unlike the title and
        // reward below.
        pool._smallRewardTextObj = &Label("Small", root).gameObject();
        pool._mediumRewardTextObj = &Label("Medium", root).gameObject();
        pool._bigRewardTextObj = &Label("Big", root).gameObject();
        toaster = &pool;
    } else {
        toaster = &root.AddComponent<NotificationText>();
    }
    toaster->_titleText = &Label("Title", root);
    toaster->_rewardText = &Label("Reward", root);
    toaster->_icon = &UiObject("Icon", &root).AddComponent<engine::ui::Image>();
    return *toaster;
}

// Adds one template per listed kind, in the order of the data. The numbers are cast as they are,
// so the data must hold NotificationType values. A kind named in both lists gets a separate
// template for each, since the two calls do not share them.
void AddTemplates(NewNotificationView::NotificationConfig& list, const std::vector<int>& kinds, GameObject& templates,
                  const RaceHud& setup, const std::shared_ptr<const AnimatorController>& animation) {
    for (int kind : kinds) {
        const auto type = static_cast<NotificationType>(kind);
        list._templates.push_back({type, &AddTemplate(templates, type, setup, animation)});
    }
    list._duration = setup.toasterSeconds;
}

}  // namespace

MenuWidgets MenuWidgets::Load() { return Trevant::Common::Utils::LoadDataFile<MenuWidgets>("MenuWidgets", DataFile); }

RaceHud RaceHud::Load() { return Trevant::Common::Utils::LoadDataFile<RaceHud>("RaceHud", DataFile); }

// Builds both toaster views under one root, with a common inactive holder for their templates, and
// ends with the manager that knows both views.
void BuildToasters(GameObject& hud, const RaceHud& setup) {
    GameObject& root = UiObject("Toasters", &hud);
    // The corners (0, 0) and (1, 1) make the root cover the whole HUD, so the views inside are
    // laid out against the full area.
    Trevant::UISystem::Building::Stretch(root, engine::Vector2(0.0f), engine::Vector2(1.0f));
    // The templates stay inactive: the lists copy them.
    GameObject& templates = UiObject("Templates", &root);
    templates.SetActive(false);

    // Wired before its creation hook, which sets the lists up.
    GameObject& viewObject = UiObject("ToasterView", &root);
    viewObject.SetActive(false);
    auto& view = viewObject.AddComponent<NewNotificationView>();
    view._sideNotifications._layout = &AddList("Side", viewObject, setup);
    view._middleNotifications._layout = &AddList("Middle", viewObject, setup);
    // One controller serves the templates of both lists; what differs between kinds is the
    // content, not the animation.
    const auto animation = ListToasterAnimation(setup);
    AddTemplates(view._sideNotifications, setup.sideToasters, templates, setup, animation);
    AddTemplates(view._middleNotifications, setup.middleToasters, templates, setup, animation);
    // The creation hook may run from here on, so both layouts and both template lists have to be
    // filled above this line.
    viewObject.SetActive(true);

    GameObject& olderObject = UiObject("OlderToasterView", &root);
    auto& older = olderObject.AddComponent<NotificationView>();
    older.pushPosition = setup.olderToasterPush;
    // The older view's template goes under the same inactive holder, so it does not show up on the
    // HUD itself.
    GameObject& olderTemplate = UiObject("OlderToaster", &templates);
    olderTemplate.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(setup.toasterSize);
    olderTemplate.AddComponent<engine::anim::Animator>().SetController(OlderToasterAnimation(setup));
    olderTemplate.AddComponent<Notification>();
    // No field is set for the text or the icon, so their names and their place under the template
    // are what identifies them. Keep both when changing this part.
    Label("Text", olderTemplate);
    UiObject("Icon", &olderTemplate).AddComponent<engine::ui::Image>();
    older.m_NotificationTemplate = &olderTemplate;

    // Comes last because it points at both views.
    auto& manager = GameObject::Create("InGameNotificationManager", root).AddComponent<InGameNotificationManager>();
    manager._newNotificationView = &view;
    manager._oldNotificationView = &older;
}

// Builds two counters that differ in their name and in isEliminationRaceEnabled, and hands them to
// the screen. Both are left inactive when this returns.
void BuildKillCounters(InGameScreen& hud, const RaceHud& setup) {
    GameObject& panel = hud.gameObject();
    auto add = [&](std::string_view name, bool rounds) -> KillCountPopUp& {
        GameObject& object = UiObject(name, &panel);
        object.SetActive(false);
        object.AddComponent<engine::ui::Canvas>();
        object.AddComponent<engine::ui::CanvasGroup>();
        auto& counter = object.AddComponent<KillCountPopUp>();
        counter.killCountText = &Label("Kills", object);
        // The two places are siblings of the counter and not its children: as children they would
        // travel along with it and stop being fixed targets. With the default values they lie 360
        // units apart sideways, from -40 to 320, at the same height of -320. Both counters' places
        // carry the same names under the panel, so use the stored pointers and not a lookup by
        // name.
        GameObject& in = UiObject("In", &panel);
        in.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(setup.killCounterIn);
        GameObject& out = UiObject("Out", &panel);
        out.GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(setup.killCounterOut);
        counter.inPosition = in.GetComponent<engine::ui::RectTransform>();
        counter.outPosition = out.GetComponent<engine::ui::RectTransform>();
        counter.isEliminationRaceEnabled = rounds;
        return counter;
    };
    hud.killCountPopUp = &add("KillCount", false);
    hud.killCountPopUpElimination = &add("KillCountElimination", true);
}

// Builds the height meter with its caret, then the kill-streak panel with its animator and fill.
void BuildGauges(InGameScreen& hud, const RaceHud& setup) {
    GameObject& panel = hud.gameObject();
    GameObject& meterObject = UiObject("HeightMeter", &panel);
    auto* meterRect = meterObject.GetComponent<engine::ui::RectTransform>();
    meterRect->SetAnchoredPosition(setup.heightMeterPosition);
    meterRect->SetSizeDelta(setup.heightMeterSize);
    meterObject.AddComponent<engine::ui::Image>();
    // The caret is a child of the meter, so its position is relative to the gauge and moves with
    // it. The default height of 700 leaves 350 units on either side of the middle.
    GameObject& caret = UiObject("Caret", &meterObject);
    caret.AddComponent<engine::ui::Image>();
    meterObject.AddComponent<Marquel::UI::View::TargetModeHeightMeter>().caret = caret.GetComponent<engine::ui::RectTransform>();

    GameObject& streakObject = UiObject("KillStreakPanel", &panel);
    auto* streakRect = streakObject.GetComponent<engine::ui::RectTransform>();
    streakRect->SetAnchoredPosition(setup.killStreakPosition);
    streakRect->SetSizeDelta(setup.killStreakSize);
    auto& animator = streakObject.AddComponent<engine::anim::Animator>();
    // The panel rests in Idle, and both states loop, so it stays in either one until the parameter
    // changes.
    engine::anim::AnimatorLayer layer;
    layer.defaultState = "Idle";
    layer.states = {State("Idle", 1.0f, true), State("Frenzy", 1.0f, true)};
    using engine::anim::AnimatorConditionMode;
    // "Frenzy" names both a state and a Bool parameter. Setting the Bool to true leads from Idle
    // to Frenzy, and setting it to false leads back. Unlike a trigger, a Bool keeps its value, so
    // the state follows it.
    layer.transitions = {{"Idle", "Frenzy", {{AnimatorConditionMode::If, "Frenzy"}}},
                         {"Frenzy", "Idle", {{AnimatorConditionMode::IfNot, "Frenzy"}}}};
    animator.SetController(Animation("KillStreakPanel", {{"Frenzy", AnimatorParameterType::Bool}}, std::move(layer)));
    auto& streak = streakObject.AddComponent<KillStreakPanel>();
    streak.anim = &animator;
    auto& fill = UiObject("Fill", &streakObject).AddComponent<engine::ui::Image>();
    // A filled image shows a part of itself, which is how one picture can serve as a gauge.
    fill.SetType(engine::ui::Image::Type::Filled);
    streak._fillImage = &fill;
    // Called once the animator and the fill image are set, so the panel starts from its reset
    // state with its parts in place.
    streak.Reset();
}

// Adds the widgets to the menu's panel one after another. They do not depend on each other, but
// the order in which they are created is also their order under the panel.
void BuildMenuWidgets(MainMenuScreen& menu, const MenuWidgets& setup) {
    GameObject& panel = menu.gameObject();
    GameObject& strip = UiObject("NewsTicker", &panel);
    // Inactive while its fields are filled, so the ticker does not start without its container,
    // label or text. It is switched on again below.
    strip.SetActive(false);
    auto* stripRect = strip.GetComponent<engine::ui::RectTransform>();
    stripRect->SetSizeDelta(setup.newsStripSize);
    auto& ticker = strip.AddComponent<Marquel::UI::View::NewsTicker>();
    ticker.container = stripRect;
    ticker.newsText = &Label("News", strip);
    ticker.content = setup.news;
    strip.SetActive(true);

    GameObject& settingsPanel = UiObject("SettingsPanel", &panel);
    auto* settingsRect = settingsPanel.GetComponent<engine::ui::RectTransform>();
    // The panel starts closed: its width becomes 0 while its height is kept, so a size of (100,
    // 80) turns into (0, 80). The open width goes to the button as containerSize.
    settingsRect->SetSizeDelta(engine::Vector2(0.0f, settingsRect->sizeDelta().y));
    GameObject& buttonObject = UiObject("SettingsButton", &panel);
    auto& settings = buttonObject.AddComponent<settingsBtn>();
    settings.Container = settingsRect;
    settings.containerSize = setup.settingsPanelWidth;
    settings.privacyIcon = &UiObject("Privacy", &settingsPanel);
    buttonObject.AddComponent<engine::ui::Image>();
    // The button's own component handles the click, so the button and its handler live on the same
    // object and go away together.
    buttonObject.AddComponent<engine::ui::Button>().onClick.Add(&settings, &settingsBtn::ToggleSettings);

    GameObject& coins = UiObject("TopCoinContainer", &panel);
    coins.AddComponent<TopCoinContainer>();
    // The label is a child named "Coins" and is not handed to the container through a field.
    Label("Coins", coins);

    // Hidden until the event says the player takes part.
    GameObject& eventObject = UiObject("WeeklyEventButton", &panel);
    eventObject.SetActive(false);
    auto& eventButton = eventObject.AddComponent<WeeklyEventMainScreenButtonView>();
    eventButton.timerText = &Label("Timer", eventObject);
    eventButton.positionText = &Label("Position", eventObject);
    eventButton.positionSuffixText = &Label("PositionSuffix", eventObject);
    eventButton.rewardNotification = &UiObject("RewardDot", &eventObject);
    eventObject.AddComponent<engine::ui::Image>();
    eventObject.AddComponent<engine::ui::Button>().onClick.Add(&eventButton, &WeeklyEventMainScreenButtonView::OnClick);
    // Activation waits until the labels, the reward dot and the click handler are set.
    eventObject.SetActive(true);

    // One element per world in the data, in the data's order; an empty list leaves an empty map.
    GameObject& map = UiObject("WorldMap", &panel);
    for (const MenuWidgets::MapWorld& world : setup.worldMap) {
        GameObject& object = UiObject(world.name, &map);
        auto& element = object.AddComponent<EnvironmentMapElement>();
        element.m_Slider = &UiObject("Progress", &object).AddComponent<engine::ui::Slider>();
        element.m_MapName = &Label("Name", object);
        element.m_MapIcon = &UiObject("Icon", &object).AddComponent<engine::ui::Image>();
        element.m_InactiveIndicator = &UiObject("Inactive", &object);
        element.m_Checkmark = &UiObject("Checkmark", &object);
        element.m_CloudMask = &UiObject("Clouds", &object);
        element.m_ComingSoonTxt = &Label("ComingSoon", object);
        element.m_ActiveOutline = &UiObject("Outline", &object).AddComponent<engine::ui::Image>();
        // Needs the parts assigned above, and comes before the name, icon, state and progress so
        // that it cannot undo them.
        element.Init();
        element.m_MapName->SetText(world.name);
        // A world without an icon name is left as Init made it: no sprite is looked up and the
        // image is not switched on here.
        if (!world.icon.empty()) {
            element.m_MapIcon->SetSprite(Trevant::UISystem::Building::NamedSprite(world.icon));
            element.m_MapIcon->SetEnabled(true);
        }
        // The state is a plain number in the data, so it is checked before the cast. Anything
        // outside 0 to COMING_SOON, such as -1, is shown as COMING_SOON. This relies on
        // COMING_SOON being the highest value of the enum; a state added after it would be turned
        // into COMING_SOON as well.
        const bool known = world.state >= 0 && world.state <= static_cast<int>(MapElementState::COMING_SOON);
        element.SetMapTo(known ? static_cast<MapElementState>(world.state) : MapElementState::COMING_SOON);
        element.Slider(world.progress);
    }
}

}  // namespace HudAssembly
