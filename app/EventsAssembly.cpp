/*
 * Builds the object trees of the timed events' screens, cards and menu buttons, and wires them by
 * writing pointers straight into the components' fields. BuildEventsUi creates a manager and its
 * reward manager before the screens, because the screens and reward views point to them;
 * BuildCollectToWinUi follows the same order for the second event. BuildPoolScreen takes the
 * number of rows and medals from the manager, whose configuration has been loaded by then.
 * BuildMenuButtons finds the managers through Instance() and hands the finished buttons back to
 * them, so it has to run after BuildEventsUi.
 */
#include "app/EventsAssembly.h"

#include <memory>

#include "app/UiViews.h"
#include "core/components/Grayscale.h"
#include "core/utils/DataFile.h"
#include "events/CollectToWinEventButtonView.h"
#include "events/CollectToWinEventCollectibleManager.h"
#include "events/CollectToWinEventManager.h"
#include "events/CollectToWinEventRewardManager.h"
#include "events/CollectToWinEventRewardScreen.h"
#include "events/CollectToWinEventRewardView.h"
#include "events/CollectToWinEventScreen.h"
#include "events/CollectToWinEventSkinSetter.h"
#include "events/EndlessModeEventsPageWidgetView.h"
#include "events/EventPoolRowView.h"
#include "events/EventsPageButton.h"
#include "events/EventsPageManager.h"
#include "events/EventsPageScreen.h"
#include "events/FakeEventsPageWidget.h"
#include "events/JurassicRaceButtonView.h"
#include "events/JurassicRaceEventsPageWidgetView.h"
#include "events/JurassicRaceManager.h"
#include "events/JurassicRaceRewardManager.h"
#include "events/JurassicRaceRewardScreen.h"
#include "events/JurassicRaceRewardView.h"
#include "events/JurassicRaceScreen.h"
#include "events/MainMenuEventButtonsReversed.h"
#include "core/EventBus.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/TextLabel.h"
#include "screens/MainMenuScreen.h"
#include "ui/UiBuilding.h"

namespace EventsAssembly {

namespace {

using engine::GameObject;
using Trevant::Features::PoolEventManager;
using Trevant::Features::PoolEventRewardManager;
using Trevant::Features::PoolEventRewardScreen;
using Trevant::Features::PoolEventScreen;
using Trevant::Features::CollectToWinEvent::CollectToWinEventButtonView;
using Trevant::Features::CollectToWinEvent::CollectToWinEventManager;
using Trevant::Features::CollectToWinEvent::CollectToWinEventRewardManager;
using Trevant::Features::CollectToWinEvent::CollectToWinEventRewardScreen;
using Trevant::Features::CollectToWinEvent::CollectToWinEventRewardView;
using Trevant::Features::CollectToWinEvent::CollectToWinEventScreen;
using Trevant::Features::CollectToWinEvent::CollectToWinEventSkinSetter;
using Trevant::Features::CollectToWinEvent::EventPoolRowView;
using Trevant::Features::JurassicRace::JurassicRaceButtonView;
using Trevant::Features::JurassicRace::JurassicRaceManager;
using Trevant::Features::JurassicRace::JurassicRaceRewardManager;
using Trevant::Features::JurassicRace::JurassicRaceRewardScreen;
using Trevant::Features::JurassicRace::JurassicRaceRewardView;
using Trevant::Features::JurassicRace::JurassicRaceScreen;
using Trevant::UISystem::Building::UiObject;

using AppUi::AddWiredView;
using AppUi::ButtonObject;
using AppUi::Picture;

// Adds a starting text to AppUi::Label. The text is set even when the caller passes none, so such
// a label starts out empty.
engine::ui::TextLabel& Label(std::string_view name, GameObject& parent, const std::string& text = {}) {
    engine::ui::TextLabel& label = AppUi::Label(name, parent);
    label.SetText(text);
    return label;
}

// A progress picture starts at fill amount 0, so a bar whose view has not yet updated it does not
// look full.
engine::ui::Image& Fill(std::string_view name, GameObject& parent) {
    auto& fill = Picture(name, parent);
    fill.SetType(engine::ui::Image::Type::Filled);
    fill.SetFillAmount(0.0f);
    return fill;
}

// Builds one rival's row of the pool and returns its view with the fields set. The id serves both
// as the object's name and as the row's slot from the top, so ids have to run from 0 without gaps
// for the rows to stack evenly.
EventPoolRowView& BuildRow(GameObject& parent, int id, const Layout& layout) {
    GameObject& object = UiObject("Row" + std::to_string(id), &parent);
    auto* rect = object.GetComponent<engine::ui::RectTransform>();
    rect->SetSizeDelta(layout.rowSize);
    // Rows are stacked downwards by their height plus the spacing: with the default 160 and 30,
    // row 0 stands at y 0, row 1 at -190 and row 2 at -380.
    rect->SetAnchoredPosition(engine::Vector2(0.0f, -(layout.rowSize.y + layout.rowSpacing) * static_cast<float>(id)));
    auto& row = object.AddComponent<EventPoolRowView>();
    row._profilePicture = &Picture("Picture", object);
    row._profileFlag = &Picture("Flag", object);
    row._profileName = &Label("Name", object);
    // The fill and the character group are children of the bar and not of the row, so they move
    // with the bar. Its width comes from the layout, while its height is fixed at 40.
    GameObject& bar = UiObject("Bar", &object);
    row._profileFillBarContainer = bar.GetComponent<engine::ui::RectTransform>();
    row._profileFillBarContainer->SetSizeDelta(engine::Vector2(layout.barWidth, 40.0f));
    row._progressFillBar = &Fill("Fill", bar);
    GameObject& character = UiObject("CharacterGroup", &bar);
    row._profileCharacterGroup = character.GetComponent<engine::ui::RectTransform>();
    row._profileCharacter = &Picture("Character", character);
    row._profileRewardPosition = &UiObject("RewardPosition", &object);
    // Measured from the row's middle, this puts the reward 60 units inside the right edge: a row
    // 900 wide gives x = 900 / 2 - 60 = 390.
    row._profileRewardPosition->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition(
        engine::Vector2(layout.rowSize.x / 2.0f - 60.0f, 0.0f));
    row._progressText = &Label("Progress", object);
    row._progressIcon = &Picture("ProgressIcon", object);
    row._profileLiveDot = &UiObject("LiveDot", &object);
    // The live dot starts hidden; whoever drives the row has to switch it on.
    row._profileLiveDot->SetActive(false);
    return row;
}

// Builds the view of one place's reward; RewardView is the event's own view class, and its fields
// are written here by name, so a new view class needs the same ones. Places count from 0, so place
// 0 is the winner's.
template <class RewardView>
RewardView& BuildRewardView(GameObject& parent, int place, Trevant::Features::Missions::MissionsRewardType type,
                            PoolEventRewardManager& rewards, const Layout& layout) {
    GameObject& object = UiObject("Reward" + std::to_string(place), &parent);
    // The object stays inactive while the view is added and wired and is activated last, so that
    // the view does not become active with its fields still empty.
    object.SetActive(false);
    auto& view = object.AddComponent<RewardView>();
    view.Id = place;
    view._rewardManager = &rewards;
    view.RewardType = type;
    view.RewardImage = &Picture("Image", object);
    view.RewardMedal = &Picture("Medal", object);
    // There may be more rewarded places than medal sprites. With the three default sprites, places
    // 0 to 2 get one, and place 3 keeps the view's own default instead of reading past the end of
    // the list.
    if (place < static_cast<int>(layout.rewardMedalSprites.size()))
        view.RewardMedalSprite = layout.rewardMedalSprites[static_cast<std::size_t>(place)];
    view.RewardAmountText = &Label("Amount", object);
    view.SparklesFX = &UiObject("Sparkles", &object);
    view.Rays = &UiObject("Rays", &object);
    // Only a card pack reward gets a card icon. For the other types the field stays as the view
    // initialised it, so code that uses it has to check it first.
    if (type == Trevant::Features::Missions::MissionsRewardType::CardPack) view.CardIcon = &UiObject("CardIcon", &object);
    object.SetActive(true);
    return view;
}

// The pool, medals and texts both event screens share.
template <class RewardView>
void BuildPoolScreen(PoolEventScreen& screen, PoolEventManager& manager, PoolEventRewardManager& rewards,
                     const std::string& description, const std::string& winRequirement, const Layout& layout) {
    // The screen's own object is the parent of everything built here, next to what the caller has
    // already added to it.
    GameObject& object = screen.gameObject();
    screen._backButton = &ButtonObject("BackButton", object);
    screen._countDownText = &Label("CountDown", object);
    screen._descriptionText = &Label("Description", object, description);
    screen._winRequirementText = &Label("WinRequirement", object, winRequirement);
    GameObject& pool = UiObject("Pool", &object);
    // One row is built per profile, in id order, so the index in _poolRowViews equals the row's id
    // and its place in the stack.
    for (int id = 0; id < manager.ProfilesCount(); ++id) screen._poolRowViews.emplace_back(&BuildRow(pool, id, layout));
    GameObject& medals = UiObject("Rewards", &object);
    // The reward views go to the reward manager and not to the screen. They are appended in place
    // order, so the index in _rewards matches the index in the manager's reward list, provided
    // that this runs once per reward manager.
    const auto& places = manager.RewardList();
    for (int place = 0; place < static_cast<int>(places.size()); ++place)
        rewards._rewards.emplace_back(&BuildRewardView<RewardView>(
            medals, place, places[static_cast<std::size_t>(place)].RewardType, rewards, layout));
    screen._confetti = &UiObject("Confetti", &object).AddComponent<engine::render::ParticleSystem>();
}

void BuildJurassicScreen(JurassicRaceScreen& screen, JurassicRaceManager& manager, JurassicRaceRewardManager& rewards,
                         const Layout& layout) {
    // The screen keeps its event's manager under the event's own type, while BuildPoolScreen below
    // sees the same objects through their pool base classes.
    screen._jurassicRaceManager = &manager;
    screen._playButton = &ButtonObject("PlayButton", screen.gameObject());
    BuildPoolScreen<JurassicRaceRewardView>(screen, manager, rewards, layout.jurassicDescription,
                                            layout.jurassicWinRequirement, layout);
}

// Builds the collect-to-win screen and shares its pictures with the skin setter. What both need is
// created once and stored in both, so the skin changes the very picture the screen shows.
void BuildCollectToWinScreen(CollectToWinEventScreen& screen, CollectToWinEventManager& manager,
                             CollectToWinEventRewardManager& rewards, CollectToWinEventSkinSetter& skin,
                             const Layout& layout) {
    GameObject& object = screen.gameObject();
    screen._collectToWinEventManager = &manager;
    skin._screenBackgroung = &Picture("Background", object);
    skin._screenTitleBackground = &Picture("TitleBackground", object);
    skin._screenTitle = &Label("Title", object);
    // The screen's field is filled first and then copied to the skin. Creating a second picture
    // for the skin would leave it dressing one that the screen does not know.
    screen._topDecoration = &Picture("TopDecoration", object);
    screen._bottomDecoration = &Picture("BottomDecoration", object);
    skin._screenTopDecoration = screen._topDecoration;
    skin._screenBottomDecoration = screen._bottomDecoration;
    skin._screenPoolBackground = &Picture("PoolBackground", object);
    // This call sets the texts and the pool from the layout's collect-to-win entries; the icons
    // that belong to the description and the win requirement are added after it.
    BuildPoolScreen<CollectToWinEventRewardView>(screen, manager, rewards, layout.collectToWinDescription,
                                                 layout.collectToWinWinRequirement, layout);
    screen._descriptionIcon = &Picture("DescriptionIcon", object);
    screen._winRequirementIcon = &Picture("WinRequirementIcon", object);
    skin._screenDescriptionIcon = screen._descriptionIcon;
    skin._screenRequirementIcon = screen._winRequirementIcon;
}

// Fills the reward screen of either event, as it works on their common base class. A reward is
// laid out in one of two groups: the card pack group with its own amount and claim button, or the
// coins and gems group, with a subgroup per currency. Showing and hiding the groups is left to the
// screen.
void BuildRewardScreen(PoolEventRewardScreen& screen) {
    GameObject& object = screen.gameObject();
    screen._positionText = &Label("Position", object);
    screen._rewardAmountText = &Label("Amount", object);
    screen._rewardImage = &Picture("RewardImage", object);
    GameObject& cardPack = UiObject("CardPackGroup", &object);
    screen._cardPackGroup = &cardPack;
    screen._cardPackRewardAmountText = &Label("CardPackAmount", cardPack);
    screen._claimCardPackButton = &ButtonObject("ClaimCardPackButton", cardPack);
    // The icon hangs below the button's own object, so it is hidden and shown together with the
    // button.
    screen._claimCardPackButtonIcon = &UiObject("Icon", &screen._claimCardPackButton->gameObject()).AddComponent<engine::ui::Image>();
    screen._cardPackIconGroup = &UiObject("CardPackIconGroup", &cardPack);
    // The coins and gems subgroups are children of this group, so hiding it hides both, whatever
    // their own state is.
    GameObject& both = UiObject("CoinsGemsGroup", &object);
    screen._coinsGemsGroup = &both;
    GameObject& coins = UiObject("CoinsGroup", &both);
    screen._coinsGroup = &coins;
    screen._claimDoubleCoinsButton = &ButtonObject("DoubleCoinsButton", coins);
    screen._rewardDoubleCoinsAmountText = &Label("DoubleCoinsAmount", coins);
    GameObject& gems = UiObject("GemsGroup", &both);
    screen._gemsGroup = &gems;
    screen._claimDoubleGemsButton = &ButtonObject("DoubleGemsButton", gems);
    screen._rewardExtraGemsAmountText = &Label("ExtraGemsAmount", gems);
    // The plain claim button is a child of the screen and stands outside both groups, so hiding a
    // group does not hide it.
    screen._claimButton = &ButtonObject("ClaimButton", object);
}

// An event's main-menu button, hidden until its event shows it.
template <class View>
View& BuildEventButton(std::string_view name, GameObject& panel) {
    // The object is left inactive on return, unlike the cards and reward views, which are
    // activated once they are wired.
    GameObject& object = UiObject(name, &panel);
    object.SetActive(false);
    auto& button = object.AddComponent<View>();
    button._progressFillBar = &Fill("Fill", object);
    button._progressText = &Label("Progress", object);
    button._countDownText = &Label("CountDown", object);
    // Only a bare transform is kept for the icon. BuildMenuButtons adds an image to it for the
    // collect-to-win button, when there is a skin to dress it.
    button._icon = &UiObject("Icon", &object).transform();
    object.AddComponent<engine::ui::Image>();
    // The click goes to the view's own handler. The Button sits on the same object as the view,
    // and GameLoop::PlayJurassicRace relies on that when it looks the Button up through the view.
    object.AddComponent<engine::ui::Button>().onClick.Add(&button, &View::Callback_OnButtonClicked);
    return button;
}

// Builds one event's card for the events page. Card is the event's own widget class and has to
// offer the fields written here as well as Callback_OnPlayButtonClicked.
template <class Card>
Card& BuildCard(std::string_view name, GameObject& content, const std::string& description) {
    // The holder stays active and keeps its place in the content, while the card inside it can be
    // switched off on its own.
    GameObject& holder = UiObject(std::string(name) + "Holder", &content);
    GameObject& object = UiObject(name, &holder);
    // Inactive until the last field is set, for the same reason as in BuildRewardView.
    object.SetActive(false);
    // The card's own rectangle is the root of the greying, so the effect is given the whole card
    // and not single pictures.
    object.AddComponent<Trevant::Common::Utils::Grayscale>().roots.emplace_back(object.GetComponent<engine::ui::RectTransform>());
    Card& card = object.AddComponent<Card>();
    card._descriptionText = description;
    card._notification = &UiObject("Notification", &object);
    card._notification->SetActive(false);
    card._playButton = &ButtonObject("PlayButton", object);
    card._playButton->onClick.Add(&card, &Card::Callback_OnPlayButtonClicked);
    card._clockIcon = &UiObject("Clock", &object);
    card._countDown = &Label("CountDown", object);
    card._description = &Label("Description", object);
    card._progress = &Label("Progress", object);
    // Both preview objects are created active; choosing between open and closed is up to the card.
    card._previewEnabled = &UiObject("PreviewOpen", &object);
    card._previewDisabled = &UiObject("PreviewClosed", &object);
    object.SetActive(true);
    return card;
}

// The collect-to-win event: its manager with the pick-ups' keeper (at the world's root, so the
// pick-ups ride the course unscaled), the skin setter, the screens. The event starts at the first
// main menu its window is open, as the jurassic race does.
void BuildCollectToWinUi(GameObject& uiRoot, const Layout& layout) {
    GameObject& eventObject = GameObject::Create("CollectToWinEventManager", uiRoot);
    eventObject.SetActive(false);
    auto& manager = eventObject.AddComponent<CollectToWinEventManager>();
    // The configuration is in place, and its collectible templates are registered, before the
    // event object is activated and before the screen below asks the manager for its profiles and
    // rewards.
    manager._collectToWinEventConfiguration = Trevant::Features::CollectToWinEvent::CollectToWinEventConfiguration::Load();
    manager._collectToWinEventConfiguration.RegisterCollectibleTemplates();
    auto& rewards = eventObject.AddComponent<CollectToWinEventRewardManager>();
    // The manager and its reward manager point to each other, so both links have to be set before
    // the object becomes active.
    rewards._collectToWinEventManager = &manager;
    manager._collectToWinEventRewardManager = &rewards;
    auto& skin = eventObject.AddComponent<CollectToWinEventSkinSetter>();
    manager._collectToWinEventSkinSetter = &skin;
    GameObject& pickupsObject = GameObject::Create("CollectToWinEventCollectibles");
    // This object has no parent that would carry it along, so it is itself marked to outlive the
    // loading of another scene.
    engine::Object::DontDestroyOnLoad(pickupsObject);
    manager._collectToWinEventCollectibleManager = &pickupsObject.AddComponent<CollectToWinEventCollectibleManager>();
    eventObject.SetActive(true);
    // Subscribed only now, after activation, so Initialize cannot be reached through this event
    // while the manager is half wired.
    EventBus::OnMainMenu->Add(&manager, &CollectToWinEventManager::Initialize);

    manager._collectToWinEventScreen = &AddWiredView<CollectToWinEventScreen>(
        "CollectToWinEventScreen", uiRoot,
        [&](CollectToWinEventScreen& screen) { BuildCollectToWinScreen(screen, manager, rewards, skin, layout); });
    // The reward screen is not stored in the manager, unlike the event screen above; the link runs
    // only from the screen to the manager.
    AddWiredView<CollectToWinEventRewardScreen>("CollectToWinEventRewardScreen", uiRoot,
                                                [&](CollectToWinEventRewardScreen& screen) {
                                                    screen._collectToWinEventManager = &manager;
                                                    // The title belongs to the skin setter, which is why
                                                    // it is made here and not in BuildRewardScreen,
                                                    // which knows nothing of skins.
                                                    skin._rewardScreenTitle = &Label("Title", screen.gameObject());
                                                    BuildRewardScreen(screen);
                                                    screen._rays = &UiObject("Rays", &screen.gameObject());
                                                });
}

}  // namespace

Layout Layout::Load() { return Trevant::Common::Utils::LoadDataFile<Layout>("EventsLayout", DataFile); }

void BuildEventsUi(GameObject& uiRoot, const Layout& layout) {
    // The jurassic race follows the pattern of BuildCollectToWinUi: an inactive object, the
    // manager with its configuration, the reward manager linked both ways, then activation.
    GameObject& eventObject = GameObject::Create("JurassicRaceManager", uiRoot);
    eventObject.SetActive(false);
    auto& manager = eventObject.AddComponent<JurassicRaceManager>();
    manager._JurassicRaceConfiguration = JurassicRaceConfiguration::Load();
    auto& rewards = eventObject.AddComponent<JurassicRaceRewardManager>();
    rewards._jurassicRaceManager = &manager;
    manager._jurassicRaceRewardManager = &rewards;
    eventObject.SetActive(true);

    // Built after the activation, because the screen's rows and medals are counted from the
    // manager.
    manager._jurassicRaceScreen = &AddWiredView<JurassicRaceScreen>(
        "JurassicRaceScreen", uiRoot, [&](JurassicRaceScreen& screen) { BuildJurassicScreen(screen, manager, rewards, layout); });
    AddWiredView<JurassicRaceRewardScreen>("JurassicRaceRewardScreen", uiRoot, [&](JurassicRaceRewardScreen& screen) {
        screen._jurassicRaceManager = &manager;
        BuildRewardScreen(screen);
    });
    // The second event is complete before the events page is built.
    BuildCollectToWinUi(uiRoot, layout);

    GameObject& pageObject = GameObject::Create("EventsPageManager", uiRoot);
    auto& page = pageObject.AddComponent<EventsPageManager>();
    page._eventsPageScreen = &AddWiredView<EventsPageScreen>("EventsPageScreen", uiRoot, [&](EventsPageScreen& screen) {
        // The children are created from top to bottom of the page's list: the two cards, the
        // separator, then the placeholder. Collect-to-win has no card among them.
        GameObject& content = UiObject("Content", &screen.gameObject());
        screen._scrollViewContent = &content;
        // The endless mode's card comes first. GameLoop finds the jurassic card by its type and
        // not by its index, so the order here can change without affecting that search.
        screen._eventsPageWidgets.emplace_back(
            &BuildCard<EndlessModeEventsPageWidgetView>("EndlessModeCard", content, layout.endlessCardDescription));
        screen._eventsPageWidgets.emplace_back(
            &BuildCard<JurassicRaceEventsPageWidgetView>("JurassicRaceCard", content, layout.jurassicCardDescription));
        // The screen and the placeholder share this one separator.
        screen._separator = &UiObject("Separator", &content);
        GameObject& placeholderHolder = UiObject("PlaceholderHolder", &content);
        GameObject& placeholderObject = UiObject("PlaceholderCard", &placeholderHolder);
        auto& grey = placeholderObject.AddComponent<Trevant::Common::Utils::Grayscale>();
        grey.roots.emplace_back(placeholderObject.GetComponent<engine::ui::RectTransform>());
        // The placeholder is not added to _eventsPageWidgets, so loops over the page's cards do
        // not meet it.
        auto& placeholder = placeholderObject.AddComponent<FakeEventsPageWidget>();
        placeholder._separator = screen._separator;
        placeholder._grayScale = &grey;
        // The back button stands on the screen but is kept by the page's manager, like the open
        // button that BuildMenuButtons supplies.
        page.EventsPageBackButton = &ButtonObject("BackButton", screen.gameObject());
    });
}

void BuildMenuButtons(MainMenuScreen& menu) {
    // The event buttons stand in a group laid out in reverse order.
    GameObject& panel = UiObject("EventButtons", &menu.gameObject());
    // The whole group stays inactive while its buttons are built, so none of them becomes active
    // before its manager and fields are set.
    panel.SetActive(false);
    // Hidden until their events are activated; the collect-to-win skin dresses its icon.
    if (auto* jurassic = JurassicRaceManager::Instance()) {
        // Without a manager the button is not built at all. The link is set in both directions,
        // since the button asks the manager for its state and the manager shows the button.
        auto& button = BuildEventButton<JurassicRaceButtonView>("JurassicRaceButton", panel);
        button._jurassicRaceManager = jurassic;
        jurassic->_jurassicRaceButtonView = &button;
    }
    if (auto* collectToWin = CollectToWinEventManager::Instance()) {
        auto& button = BuildEventButton<CollectToWinEventButtonView>("CollectToWinEventButton", panel);
        button._collectToWinEventManager = collectToWin;
        collectToWin->_collectToWinEventButtonView = &button;
        // An event without a skin setter still gets a working button, only without an icon image
        // and a title.
        if (auto* skin = collectToWin->SkinSetter()) {
            skin->_buttonIcon = &button._icon->gameObject().AddComponent<engine::ui::Image>();
            skin->_buttonTitle = &Label("Title", button.gameObject());
        }
    }

    // Shown while the events page is on.
    GameObject& pageObject = UiObject("EventsPageButton", &panel);
    // Hidden on its own as well, so activating the group at the end does not bring it up.
    pageObject.SetActive(false);
    auto& button = pageObject.AddComponent<EventsPageButton>();
    button._icon = &UiObject("Icon", &pageObject);
    button._notification = &UiObject("Notification", &pageObject);
    button._notification->SetActive(false);
    pageObject.AddComponent<engine::ui::Image>();
    button._shine = &pageObject.AddComponent<engine::ui::ShineEffect>();
    // No click handler is added here: the button goes to the page's manager as
    // EventsPageOpenButton.
    auto& open = pageObject.AddComponent<engine::ui::Button>();
    if (auto* page = EventsPageManager::Instance()) {
        page->_eventsPageButton = &button;
        page->EventsPageOpenButton = &open;
    }
    // Added last, once the group's buttons exist as its children and before the group becomes
    // active.
    panel.AddComponent<MainMenuEventButtonsReversed>();
    panel.SetActive(true);
}

}  // namespace EventsAssembly
