/*
 * Builds the leagues feature in three parts: the screen, popup and floating widget under the UI
 * root, the widget in the main menu, and the manager with its scene of camera, tower, background
 * and progress bar. The shapes and texts come from LeaguesTowerLayout, while the ranks and rewards
 * come from LeaguesConfiguration. The scene's repeated pieces are registered as templates first
 * and then looked up by name, so registration has to come before the tower and the progress view
 * are wired. The manager's object stays inactive until its whole scene hangs together.
 */
#include "app/LeaguesAssembly.h"
#include "app/UiViews.h"

#include <memory>

#include "core/utils/DataFile.h"
#include "modes/LeagueUpOverlayPopup.h"
#include "modes/LeaguesBackgroundView.h"
#include "modes/LeaguesConfiguration.h"
#include "modes/LeaguesManager.h"
#include "modes/LeaguesProgressView.h"
#include "modes/LeaguesRankView.h"
#include "modes/LeaguesSceneView.h"
#include "modes/LeaguesScreen.h"
#include "modes/LeaguesTowerBuilder.h"
#include "modes/LeaguesWidgetController.h"
#include "modes/PlayerAvatarView.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/TextLabel.h"
#include "screens/MainMenuScreen.h"
#include "ui/UiBuilding.h"

namespace LeaguesAssembly {

using engine::GameObject;
using Trevant::UISystem::Building::ImageObject;
using Trevant::UISystem::Building::NamedSprite;
using Trevant::UISystem::Building::UiObject;
using AppUi::ButtonObject;
namespace Leagues = Trevant::Features::Leagues;

LeaguesTowerLayout LeaguesTowerLayout::Load() {
    return Trevant::Common::Utils::LoadDataFile<LeaguesTowerLayout>("LeaguesTower", DataFile);
}

namespace {

// These names are used both to register the templates and to find them again, so the two sides
// must keep sharing the constants.
constexpr const char* StoreyTemplate = "LeaguesTowerStep";
constexpr const char* MarkerTemplate = "LeaguesStepMarker";
constexpr const char* BadgeTemplate = "LeaguesBadge";

// The widget's icon, bar, XP count and dot.
Leagues::LeaguesWidgetView& WidgetView(const char* name, GameObject& parent, bool isButtonWidget) {
    // Used for the floating copy and for the menu's widget. The flag is true for the menu's one,
    // which also gets a button from BuildMenuWidget.
    GameObject& object = UiObject(name, &parent);
    auto& view = object.AddComponent<Leagues::LeaguesWidgetView>();
    view._isButtonWidget = isButtonWidget;
    view._leagueIcon = &UiObject("LeagueIcon", &object).AddComponent<engine::ui::Image>();
    // Filled from one side to the other, so progress within the league can be shown by the fill
    // amount alone.
    auto& bar = UiObject("LeagueProgress", &object).AddComponent<engine::ui::Image>();
    bar.SetType(engine::ui::Image::Type::Filled);
    bar.SetFillMethod(engine::ui::Image::FillMethod::Horizontal);
    view._currentLeagueProgress = &bar;
    view._playerXp = &AppUi::Label("PlayerXp", object);
    view._xpIconTransform = &UiObject("XpIcon", &object).transform();
    view._notification = &AppUi::Hidden("Notification", object);
    return view;
}

// A badge: its image (where a 3D model goes), shine and title.
Leagues::LeaguesRankView& RankView(GameObject& object) {
    // Serves both the badge template and the league-up popup, so a change here shows in both. The
    // caller supplies the object and its RectTransform.
    auto& badge = object.AddComponent<Leagues::LeaguesRankView>();
    GameObject& image = UiObject("RankImage", &object);
    // The shine sits on the image's own object, not on the badge's root.
    badge._rankImage = &image.AddComponent<engine::ui::Image>();
    badge._shiny = &image.AddComponent<engine::ui::ShineEffect>();
    badge._rankTitle = &AppUi::Label("RankTitle", object);
    return badge;
}

// The step point is a child of the storey, so its position from the layout is relative and holds
// at whatever height the storey is placed.
void BuildStorey(GameObject& root, const LeaguesTowerLayout& layout) {
    auto& storey = root.AddComponent<Leagues::LeaguesTowerStep>();
    GameObject& point = GameObject::Create("StepPoint", root);
    point.transform().SetLocalPosition(layout.stepPoint);
    storey._stepPoint = &point;
}

void BuildMarker(GameObject& root) {
    // A template's root arrives without a RectTransform, while the children made by UiObject
    // already have one.
    root.AddComponent<engine::ui::RectTransform>();
    auto& marker = root.AddComponent<Leagues::LeaguesStepView>();
    marker._totalXpRequired = &AppUi::Label("TotalXpRequired", root);
    // The value, the image and the claimed mark are children of the reward object, so hiding that
    // one container hides them together.
    GameObject& reward = UiObject("Reward", &root);
    marker._rewardContainer = &reward;
    marker._rewardValue = &AppUi::Label("RewardValue", reward);
    marker._rewardImage = &AppUi::Picture("RewardImage", reward);
    GameObject& claimed = UiObject("Claimed", &reward);
    claimed.AddComponent<engine::ui::Image>().SetSprite(NamedSprite("leagues_reward_claimed"));
    // A new marker starts with its reward unclaimed.
    claimed.SetActive(false);
    marker._rewardClaimedView = &claimed;
}

// The storeys, markers and badges, and a model under each name the designer file gives.
void RegisterTemplates(const Leagues::LeaguesConfiguration& configuration, const LeaguesTowerLayout& layout) {
    // Names that are already known are skipped, so a repeated call keeps the first registration.
    engine::TemplateRegistry& registry = engine::TemplateRegistry::Current();
    // The builder keeps its own copy of the layout, because it runs later than this call.
    if (!registry.Find(StoreyTemplate))
        registry.Register(StoreyTemplate, [layout](GameObject& root) { BuildStorey(root, layout); });
    if (!registry.Find(MarkerTemplate)) registry.Register(MarkerTemplate, BuildMarker);
    if (!registry.Find(BadgeTemplate))
        registry.Register(BadgeTemplate, [](GameObject& root) {
            root.AddComponent<engine::ui::RectTransform>();
            RankView(root);
        });
    // Registers a name from the designer file with a builder that adds nothing, so a lookup finds
    // a template that yields a bare object. Empty names are skipped. When two ranks give the same
    // name, the first registers it and the second finds it there.
    const auto model = [&](const std::string& name) {
        if (!name.empty() && !registry.Find(name)) registry.Register(name, [](GameObject&) {});
    };
    for (const Leagues::LeaguesRankData& rank : configuration.Ranks) model(rank.ViewPrefab);
    for (const Leagues::LeaguesRewardView& view : configuration.RewardsView)
        for (const std::string& name : view.ViewPrefabs) model(name);
}

// Creates the backdrop and its decorations and hands them to the background view, which does the
// placing.
void BuildBackground(Leagues::LeaguesSceneView& scene, const LeaguesTowerLayout& layout) {
    GameObject& object = GameObject::Create("Background", scene.gameObject());
    auto& background = object.AddComponent<Leagues::LeaguesBackgroundView>();
    GameObject& image = UiObject("BackgroundImage", &object);
    auto& rect = *image.GetComponent<engine::ui::RectTransform>();
    // The pivot is the middle of the bottom edge, so a change in height extends the picture
    // upwards and leaves its foot where it is.
    rect.SetPivot(engine::Vector2(0.5f, 0.0f));
    image.AddComponent<engine::ui::Image>().SetSprite(NamedSprite("leagues_background"));
    image.transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, 10.0f));
    background._backgroundImage = &rect;
    for (const LeaguesDecoration& decoration : layout.decorations) {
        // The background places the holder each frame; the image bobs inside it.
        GameObject& holder = UiObject(decoration.sprite, &image);
        GameObject& shown = ImageObject("Image", holder, decoration.sprite, engine::Vector2(100.0f)).gameObject();
        // The floating component is added when at least one offset is not 0. A decoration with
        // offsets (0, 5) floats, while one with (0, 0) stays still and does without the component.
        if (decoration.xOffset != 0.0f || decoration.yOffset != 0.0f) {
            auto& floating = shown.AddComponent<Leagues::FloatingObjectAnimation>();
            floating.xOffset = decoration.xOffset;
            floating.xDuration = decoration.xDuration;
            floating.yOffset = decoration.yOffset;
            floating.yDuration = decoration.yDuration;
        }
        // Position and scale are stored with the holder and not applied here, since the background
        // works out the place itself.
        background._backgroundImages.push_back(
            {&holder, decoration.positionX, decoration.positionY, decoration.positionZ, decoration.scale});
    }
    scene._backgroundView = &background;
}

// Builds the bar, the two containers for markers and badges, and the player's marker with the play
// button and avatar. It looks up two templates, so RegisterTemplates must have run before.
void BuildProgress(Leagues::LeaguesSceneView& scene, const LeaguesTowerLayout& layout) {
    GameObject& object = GameObject::Create("Progress", scene.gameObject());
    auto& progress = object.AddComponent<Leagues::LeaguesProgressView>();
    GameObject& bar = UiObject("ProgressBar", &object);
    auto& barRect = *bar.GetComponent<engine::ui::RectTransform>();
    // Like the backdrop, the bar is anchored at its foot and grows upwards. The layout gives its
    // width; the height starts at 0 and is left to be set later.
    barRect.SetPivot(engine::Vector2(0.5f, 0.0f));
    barRect.SetSizeDelta(engine::Vector2(layout.barWidth, 0.0f));
    bar.transform().SetLocalPosition(layout.barPosition);
    auto& fill = bar.AddComponent<engine::ui::Image>();
    fill.SetType(engine::ui::Image::Type::Filled);
    fill.SetFillMethod(engine::ui::Image::FillMethod::Vertical);
    // The bar fills from 0, so no progress shows before the view sets some.
    fill.SetFillAmount(0.0f);
    progress._progressBarRect = &barRect;
    progress._progressBar = &fill;

    // Markers and badges share one depth from the layout, and the badges are shifted sideways by
    // badgesX, which keeps the two columns apart.
    GameObject& markers = GameObject::Create("StepMarkers", object);
    markers.transform().SetLocalPosition(engine::Vector3(0.0f, 0.0f, layout.containersZ));
    progress._stepsContainer = &markers.transform();
    GameObject& badges = GameObject::Create("LeagueBadges", object);
    badges.transform().SetLocalPosition(engine::Vector3(layout.badgesX, 0.0f, layout.containersZ));
    progress._leaguesContainer = &badges.transform();
    // The names are resolved once here, and the view keeps the results.
    progress._stepTemplate = engine::TemplateRegistry::Current().Find(MarkerTemplate);
    progress._badgeTemplate = engine::TemplateRegistry::Current().Find(BadgeTemplate);

    GameObject& markerObject = UiObject("PlayerProgress", &object);
    auto& marker = markerObject.AddComponent<Leagues::LeaguesPlayerProgressView>();
    marker._targetProgress = &progress;
    marker._playerXp = &AppUi::Label("PlayerXp", markerObject);
    // The next race, as from the main menu's play button.
    engine::ui::Button& play = ButtonObject("PlayButton", markerObject);
    auto& start = play.gameObject().AddComponent<MainMenuPlayButton>();
    play.onClick.Add(&start, &MainMenuPlayButton::Callback_OnPlayButtonClicked);
    marker._playButtonContainer = play.GetComponent<engine::ui::RectTransform>();
    progress._playerProgressView = &marker;

    // The avatar hangs under the marker as well, offset by the layout, so it follows the player's
    // progress without code of its own.
    GameObject& avatarObject = GameObject::Create("PlayerAvatar", markerObject);
    avatarObject.transform().SetLocalPosition(layout.avatarOffset);
    auto& avatar = avatarObject.AddComponent<Leagues::PlayerAvatarView>();
    avatar._avatarOrigin = &GameObject::Create("AvatarOrigin", avatarObject).transform();
    avatar._floatieOrigin = &GameObject::Create("FloatieOrigin", avatarObject).transform();
    // The scene reaches the avatar directly, although the avatar belongs to the progress part of
    // the tree.
    scene._avatarView = &avatar;
    scene._progressView = &progress;
}

}  // namespace

// Adds the leagues screen, the league-up popup and the floating widget to the UI root. The layout
// is read for the popup's two texts; the screen's setup does not use it.
void BuildLeaguesUi(GameObject& uiRoot) {
    const LeaguesTowerLayout layout = LeaguesTowerLayout::Load();
    AppUi::AddTabScreen<Leagues::LeaguesScreen>("LeaguesScreen", uiRoot, [](Leagues::LeaguesScreen& screen) {
        GameObject& object = screen.gameObject();
        // Behind the other buttons: a tap anywhere leaves with the faster animations.
        screen._backgroundButton = &ButtonObject("BackgroundButton", object);
        // Of the four buttons, the back button alone starts active. The background, up and down
        // buttons wait to be switched on.
        screen._backgroundButton->gameObject().SetActive(false);
        screen._backButton = &ButtonObject("BackButton", object);
        screen._upButton = &ButtonObject("UpButton", object);
        screen._downButton = &ButtonObject("DownButton", object);
        screen._upButton->gameObject().SetActive(false);
        screen._downButton->gameObject().SetActive(false);
    });
    {
        auto& popup = AppUi::AddView<Leagues::LeagueUpOverlayPopup>("LeagueUpOverlayPopup", uiRoot);
        GameObject& object = popup.gameObject();
        popup._backgroundButton = &ButtonObject("BackgroundButton", object);
        popup._raysImage = &UiObject("Rays", &object).AddComponent<engine::ui::Image>();
        popup._confettiTop = &GameObject::Create("ConfettiTop", object).AddComponent<engine::render::ParticleSystem>();
        popup._confettiBottom =
            &GameObject::Create("ConfettiBottom", object).AddComponent<engine::render::ParticleSystem>();
        // The badge object plays two roles: it carries the rank view that shows the new league,
        // and as _leagueIcon it is the object the popup can treat as a whole.
        GameObject& badge = UiObject("LeagueIcon", &object);
        popup._leaguesRankView = &RankView(badge);
        popup._leagueIcon = &badge;
        engine::ui::TextLabel& title = AppUi::Label("Title", object);
        // The text is set once from the layout. The popup keeps the label's object and not the
        // label, and the same goes for the description below.
        title.SetText(layout.leagueUpTitle);
        popup._title = &title.gameObject();
        engine::ui::TextLabel& description = AppUi::Label("Description", object);
        description.SetText(layout.leagueUpDescription);
        popup._description = &description.gameObject();
        engine::ui::Button& next = ButtonObject("ContinueButton", object);
        popup._continueButton = &next.gameObject();
        // The cast picks the Close that takes no arguments. The popup is cast to UIPopup in the
        // calls below so that the object and the method pointer name the same class.
        const auto close = static_cast<void (Trevant::UISystem::UIPopup::*)()>(&Trevant::UISystem::UIPopup::Close);
        next.onClick.Add(static_cast<Trevant::UISystem::UIPopup*>(&popup), close);
        // A tap beside the badge closes the popup just as the continue button does.
        popup._backgroundButton->onClick.Add(static_cast<Trevant::UISystem::UIPopup*>(&popup), close);
    }
    {
        // The floating copy slides in over other screens when XP arrives there.
        GameObject& object = UiObject("LeaguesWidgetController", &uiRoot);
        // The group sits on the controller's object, above the widget in the tree, so fading it
        // fades the widget too.
        auto& group = object.AddComponent<engine::ui::CanvasGroup>();
        auto& controller = object.AddComponent<Leagues::LeaguesWidgetController>();
        controller._canvasGroup = &group;
        controller._view = &WidgetView("FloatingLeaguesWidget", object, false);
        // Above the top edge, where the widget slides in from.
        controller._anchor = &UiObject("Anchor", &object).transform();
        // The anchor is a sibling of the widget, 400 units above the controller's origin, so it
        // stays put while the widget moves.
        controller._anchor->SetLocalPosition(engine::Vector3(0.0f, 400.0f, 0.0f));
        // This field is static and so shared by every controller; building the UI again replaces
        // it with the newest hidden icon.
        Leagues::LeaguesWidgetController::staticXpIconTransform = &AppUi::Hidden("StaticXpIcon", object).transform();
    }
}

// The menu's widget is the same view as the floating one, but with the button flag set and a
// button that covers the whole object.
void BuildMenuWidget(MainMenuScreen& menu) {
    Leagues::LeaguesWidgetView& view = WidgetView("LeaguesWidget", menu.gameObject(), true);
    auto& button = view.gameObject().AddComponent<engine::ui::Button>();
    button.onClick.Add(&view, &Leagues::LeaguesWidgetView::Callback_OnWidgetButtonClicked);
    // The view also gets the button itself, besides being the target of its click.
    view._button = &button;
    menu.LeaguesWidget = &view.gameObject();
}

// Builds the manager as an object without a parent, with the whole leagues scene below it.
void BuildLeaguesManager() {
    const LeaguesTowerLayout layout = LeaguesTowerLayout::Load();
    GameObject& object = GameObject::Create("LeaguesManager");
    // Keeps the manager and everything created under it inactive during the wiring, so none of it
    // starts with half its fields set.
    object.SetActive(false);
    auto& leagues = object.AddComponent<Leagues::LeaguesManager>();
    leagues.configuration = std::make_shared<Leagues::LeaguesConfiguration>(Leagues::LeaguesConfiguration::Load());
    // Has to come before the tower and BuildProgress, which both look their templates up by name.
    RegisterTemplates(*leagues.configuration, layout);

    auto& scene = GameObject::Create("LeaguesScene", object).AddComponent<Leagues::LeaguesSceneView>();
    GameObject& cameraObject = GameObject::Create("LeaguesCamera", scene.gameObject());
    // The scroll component and the camera it moves are on the same object.
    auto& camera = cameraObject.AddComponent<Leagues::ScrollCamera>();
    camera.cam = &cameraObject.AddComponent<engine::render::Camera>();
    camera.sensitivity = layout.cameraSensitivity;
    camera.decelerationRate = layout.cameraDecelerationRate;
    camera.horizontalScrollEnabled = layout.cameraHorizontalScroll;
    scene._scrollCamera = &camera;

    GameObject& towerObject = GameObject::Create("Tower", scene.gameObject());
    auto& tower = towerObject.AddComponent<Leagues::LeaguesTowerBuilder>();
    // The storeys are built from the tower object's own place.
    tower._origin = &towerObject.transform();
    tower._stepTemplate = engine::TemplateRegistry::Current().Find(StoreyTemplate);
    tower._stepHeight = layout.stepHeight;
    scene._towerBuilder = &tower;
    BuildBackground(scene, layout);
    BuildProgress(scene, layout);

    // The scene is handed over once its camera, tower, background and progress parts are set, and
    // the activation below then starts the whole tree at once.
    leagues.sceneView = &scene;
    object.SetActive(true);
}

}  // namespace LeaguesAssembly
