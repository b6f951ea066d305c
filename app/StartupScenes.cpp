/*
 * Registers the three start-up scenes and builds the object tree of each. Register hands the
 * builders to the world as callbacks and puts the subsystems' templates in place, so the templates
 * are there when a builder looks them up. The preload builder sets up services, feature
 * configuration and the loader; the UI builder creates screens and popups; the game builder adds
 * the managers those screens read. Screens whose first frame needs a manager are created switched
 * off and wait for the game builder, so the order preload, UI, game has to hold.
 */
#include "app/StartupScenes.h"

#include <memory>

#include "app/CameraAssembly.h"
#include "app/CardsAssembly.h"
#include "app/CupAssembly.h"
#include "app/EndlessAssembly.h"
#include "app/EventsAssembly.h"
#include "app/LeaderboardAssembly.h"
#include "app/HudAssembly.h"
#include "app/ChestsAssembly.h"
#include "app/LeaguesAssembly.h"
#include "app/MissionsAssembly.h"
#include "app/OffersAssembly.h"
#include "app/PowerUpScreensAssembly.h"
#include "app/RaceAssembly.h"
#include "app/ServicesAssembly.h"
#include "app/ShopAssembly.h"
#include "app/SkinShopAssembly.h"
#include "app/UpgradesAssembly.h"
#include "app/UiViews.h"
#include "app/WeeklyEventAssembly.h"
#include "cards/CardScreen.h"
#include "collection/SkinShopScreen.h"
#include "collection/missions/MissionsScreen.h"
#include "core/data/DataManager.h"
#include "core/data/PlayerDataManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "core/kit/PlaneModeController.h"
#include "core/startup/ABTestLoader.h"
#include "core/startup/AbTestPrefabLoader.h"
#include "core/startup/LoadingCanvas.h"
#include "core/startup/MainInstaller.h"
#include "core/startup/SceneType.h"
#include "core/time/RealDateTime.h"
#include "events/EventCollectableSpawnManager.h"
#include "events/WeeklyEventManager.h"
#include "modes/CupHUD.h"
#include "modes/EliminationRaceScreen.h"
#include "modes/WorldManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "powerups/PowerUpsScreen.h"
#include "powerups/PowerUpsUIV2Screen.h"
#include "racers/camera/AnimatedFOVManager.h"
#include "screens/MainMenuScreen.h"
#include "services/LocalNotificationManager.h"
#include "shop/AudioAdsPositionController.h"
#include "shop/BannerNoAdsController.h"
#include "shop/IAPShopScreen.h"
#include "shop/NoAdsFreePeriodTimer.h"
#include "shop/SkipItsIntroManager.h"
#include "shop/SkipItsManager.h"
#include "shop/NoAdsOfferPopup.h"
#include "shop/SkipItsIntroPopup.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"
#include "ui/loading/LoadingView.h"
#include "ui/navigation/NavigationBarConfiguration.h"
#include "ui/transitions/CircularTransition.h"
#include "ui/transitions/UILoadingTransition.h"

namespace {

using engine::GameObject;

using Trevant::UISystem::Building::UiObject;

using AppUi::AddTabScreen;
using AppUi::AddView;

// Each A/B-tested manager has one template per gameplay group; their subsystems fill them in.
AbTestPrefabConfig AbTestConfig(engine::World& world, std::string_view manager) {
    // An owned string, because the suffix is appended to it below. For "FovManger" the two lookups
    // use "FovManger" and "FovMangerSliding".
    const std::string name(manager);
    engine::Template plain = world.templates().Find(name);
    // A template that is already registered wins. A missing one is replaced by an empty template
    // under the same name, so the config holds a template for both groups, but anything registered
    // later behind a Find check would then be skipped.
    if (!plain) plain = world.templates().Register(name, [](GameObject&) {});
    engine::Template sliding = world.templates().Find(name + "Sliding");
    if (!sliding) sliding = world.templates().Register(name + "Sliding", [](GameObject&) {});
    AbTestPrefabConfig config;
    // The key is the gameplay group: 0 takes the plain template, 1 the sliding one. The plain
    // template is entered a second time as the default.
    config._entries = {{0, plain}, {1, sliding}};
    config._defaultObject = plain;
    return config;
}

// The plain group zooms the camera on race events; the sliding group, whose speed effects drive
// the field of view, gets the inert manager.
void RegisterFovManagerTemplates(engine::World& world) {
    // The spelling "FovManger" is part of the contract: BuildPreload passes the same text to
    // AbTestConfig. With another spelling here that lookup would miss and put an empty template in
    // its place, without an error. The Find check keeps the first registration if the scene is
    // built again.
    if (!world.templates().Find("FovManger"))
        world.templates().Register("FovManger", [](GameObject& root) {
            root.AddComponent<AnimatedFOVManager>().Config = AnimatedFOVConfig::Load();
        });
    if (!world.templates().Find("FovMangerSliding"))
        world.templates().Register("FovMangerSliding", [](GameObject& root) { root.AddComponent<SimpleFovManager>(); });
}

// Builds the loading stage. The feature configuration set here is read again in BuildUi, which
// asks FeatureManager for the weekly event's record, so this scene has to be built before the UI
// scene. The loader comes last because it points at the loading canvas and the prefab loader.
void BuildPreload(engine::World& world) {
    ServicesAssembly::InstallKitServices();
    // Reuses the template if it is already registered, so building this scene again does not
    // register the name twice.
    engine::Template gate = world.templates().Find("PlaneModeController");
    if (!gate) {
        gate = world.templates().Register("PlaneModeController",
                                          [](GameObject& root) { root.AddComponent<PlaneModeController>(); });
    }
    GameObject& installer = GameObject::Create("MainInstaller");
    installer.AddComponent<MainInstaller>().NewPlaneModeControllerView = gate;

    GameObject& features = GameObject::Create("FeatureManager");
    features.AddComponent<FeatureManager>().SetConfiguration(
        std::make_shared<Trevant::Features::FeatureConfiguration>());

    GameObject& canvasObject = UiObject("LoadingCanvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    auto& loadingCanvas = canvasObject.AddComponent<LoadingCanvas>();
    loadingCanvas.slider = &UiObject("ProgressBar", &canvasObject).AddComponent<engine::ui::Slider>();
    loadingCanvas.versionText = &UiObject("Version", &canvasObject).AddComponent<engine::ui::TextLabel>();

    GameObject& loaderObject = GameObject::Create("ABTestLoader");
    auto& prefabs = loaderObject.AddComponent<AbTestPrefabLoader>();
    // Has to run before the AbTestConfig calls. The other way round, AbTestConfig would register
    // empty templates under these names, and the Find checks inside would then skip the real ones.
    RegisterFovManagerTemplates(world);
    prefabs._animatedFovConfig = AbTestConfig(world, "FovManger");
    // The camera and player controller templates must be in the world by now, since AbTestConfig
    // fills a name it cannot find with an empty template. Register calls the subsystems'
    // RegisterTemplates ahead of this scene for that reason.
    prefabs._cameraControllerConfig = AbTestConfig(world, "CameraController");
    prefabs._playerControllerConfig = AbTestConfig(world, "PlayerController");
    auto& loader = loaderObject.AddComponent<ABTestLoader>();
    // The loader keeps plain pointers to the prefab loader on its own object and to the canvas
    // built above, so those two have to exist first and must not be destroyed while it uses them.
    loader.SetPrefabLoader(&prefabs);
    loader.loadingCanvas = &loadingCanvas;
}

// Builds the UI tree from the root down. The wiring lambdas capture layouts by reference, which
// holds because AddTabScreen runs them before it returns. A trailing false leaves a screen
// inactive after wiring, so its creation hooks and first frame wait until it is switched on; the
// other tab screens go live at once.
void BuildUi() {
    GameObject& root = UiObject("UI");
    root.AddComponent<engine::ui::Canvas>();
    GameObject& managerObject = GameObject::Create("UIManager", root);
    managerObject.AddComponent<Trevant::UISystem::UIManager>();

    GameObject& coverObject = UiObject("LoadingView", &root);
    coverObject.AddComponent<engine::ui::Canvas>();
    coverObject.AddComponent<engine::ui::CanvasGroup>();
    coverObject.AddComponent<engine::ui::Image>();
    auto& wipe = coverObject.AddComponent<Trevant::UISystem::Transitions::CircularTransition>();
    auto& cover = coverObject.AddComponent<Trevant::Common::View::LoadingView>();
    // The cover has two separate transitions. This one is held by shared ownership and outlives
    // the local variable; the circular one is a component on the cover's own object, and the cover
    // just points at it.
    auto transition = std::make_shared<Trevant::UISystem::Transitions::UILoadingTransition>();
    transition->Duration = 0.5f;
    cover.transition = transition;
    cover._transition = &wipe;
    // Loaded once, outside the inner scopes, because the shop's offer panel, the menu offers and
    // the offer popups further down work from the same values.
    const auto offers = OffersAssembly::Layout::Load();

    {
        // Its first frame reads the shop catalogue: it comes up with "Game".
        const auto shop = ShopAssembly::Layout::Load();
        const auto skinShop = SkinShopAssembly::Layout::Load();
        AddTabScreen<IAPShopScreen>(
            "IAPShopScreen", root,
            [&](IAPShopScreen& screen) {
                ShopAssembly::BuildShopScreen(screen, shop);
                // Comes after BuildShopScreen, because the bundle section goes into the scroll
                // content of the shop. The current world is dereferenced here, so a world must be
                // current while this scene is built.
                SkinShopAssembly::BuildBundles(screen, *engine::World::Current(), skinShop);
                OffersAssembly::BuildSpecialOfferPanel(screen, offers);
            },
            false);
        // Its first frame reads the card collection: it comes up with "Game".
        AddTabScreen<Trevant::Features::Cards::CardScreen>(
            "CardScreen", root,
            [&](Trevant::Features::Cards::CardScreen& cards) {
                CardsAssembly::BuildCardScreen(cards, CardsAssembly::CardScreenLayout::Load());
                // The tile on the card screen takes its data from the shop layout, which is why
                // the two screens share this scope.
                ShopAssembly::BuildCardOfferTile(cards, shop);
            },
            false);
    }
    // Its first frame lists the card manager's item cards: it comes up with "Game".
    AddTabScreen<SkinShopScreen>(
        "SkinShopScreen", root,
        [](SkinShopScreen& screen) { SkinShopAssembly::BuildSkinShopScreen(screen, SkinShopAssembly::Layout::Load()); },
        false);
    // Before the menu, whose event button takes it when created.
    {
        auto& weeklyEvent = GameObject::Create("WeeklyEventManager", root).AddComponent<WeeklyEventManager>();
        const auto& record = FeatureManager::Configuration().WeeklyEventConfig.Config();
        // With IsEnabled false the manager component still exists but is left uninitialized. Code
        // that finds the manager must not take its presence as proof that an event is running.
        if (record.IsEnabled) weeklyEvent.Initialize(record);
    }
    EventsAssembly::BuildEventsUi(root, EventsAssembly::Layout::Load());
    {
        // This overload wires nothing and activates the screen at once, so its creation hooks run
        // before the widgets below are attached. Whatever those hooks look up has to be created
        // earlier, as the weekly event manager is.
        auto& menuScreen = AddTabScreen<MainMenuScreen>("MainMenuScreen", root);
        HudAssembly::BuildMenuWidgets(menuScreen, HudAssembly::MenuWidgets::Load());
        menuScreen.CupHUD = &CupAssembly::BuildCupHud(menuScreen.gameObject()).gameObject();
        UpgradesAssembly::BuildMenuPanels(menuScreen.gameObject());
        ChestsAssembly::BuildChestStrip(menuScreen);
        // The ads-free period's time left, over the main menu.
        auto& timer = UiObject("NoAdsFreePeriodTimer", &menuScreen.gameObject()).AddComponent<NoAdsFreePeriodTimer>();
        timer._container = &UiObject("Container", &timer.gameObject());
        timer._text = &UiObject("TimeLeft", timer._container.get()).AddComponent<engine::ui::TextLabel>();
        timer._button = &timer._container->AddComponent<engine::ui::Button>();
        timer._tooltipAnchor = timer._container->GetComponent<engine::ui::RectTransform>();
        // Hides the container and not the timer's own object. The label and the button go out of
        // sight with it, while the component stays active and can bring the container back.
        timer._container->SetActive(false);
        ServicesAssembly::BuildSurvey(root, menuScreen.gameObject());
        LeaguesAssembly::BuildMenuWidget(menuScreen);
        WeeklyEventAssembly::BuildWeeklyEventUi(root, menuScreen);
        EventsAssembly::BuildMenuButtons(menuScreen);
        OffersAssembly::BuildMenuOffers(menuScreen, offers);
    }
    {
        // Their first frame reads the power-up manager and the wallet: they come up with "Game".
        const auto powerUps = PowerUpScreensAssembly::Layout::Load();
        AddTabScreen<PowerUpsScreen>(
            "PowerUpsScreen", root,
            [&](PowerUpsScreen& screen) { PowerUpScreensAssembly::BuildListScreen(screen, powerUps); }, false);
        AddTabScreen<PowerUpsUIV2Screen>(
            "PowerUpsUIV2Screen", root,
            [&](PowerUpsUIV2Screen& screen) { PowerUpScreensAssembly::BuildUpgradeScreen(screen, powerUps); }, false);
    }
    // The screen is created as an argument, so it is already active, with its creation hooks run,
    // when BuildMissionsScreen starts to fill it.
    MissionsAssembly::BuildMissionsScreen(AddTabScreen<Trevant::Features::Missions::MissionsScreen>("MissionsScreen", root),
                                          root, MissionsAssembly::Layout::Load());
    LeaguesAssembly::BuildLeaguesUi(root);
    // After the screens it opens, so they have hidden themselves when it selects its start tab.
    Trevant::UISystem::Navigation::BuildNavigationBar(root, Trevant::UISystem::Navigation::NavigationBarConfiguration::Load());
    {
        auto& banner = UiObject("BannerNoAds", &root).AddComponent<Trevant::BannerNoAds::BannerNoAdsController>();
        GameObject& panel = UiObject("Panel", &banner.gameObject());
        // The corners (0, 0) and (1, 0) span the parent's full width at y = 0, a strip along one
        // edge. A tab screen uses (0, 0) and (1, 1) and so covers its whole parent.
        banner._parentRect = &Trevant::UISystem::Building::Stretch(panel, engine::Vector2(0.0f, 0.0f), engine::Vector2(1.0f, 0.0f));
        banner._purchaseButton = &UiObject("PurchaseButton", &panel).AddComponent<engine::ui::Button>();
        banner._loadingRect = &UiObject("Loading", &panel);
    }
    {
        // The badge that rises from a rewarded button when a skip-it is spent instead of a video.
        auto& skipIts = UiObject("SkipItsManager", &root).AddComponent<SkipItsManager>();
        skipIts.skipItCountDownObject = &UiObject("SkipItCountDown", &skipIts.gameObject());
        // The child is switched off and the manager's object stays active, so the manager can show
        // the countdown when a skip-it is spent.
        skipIts.skipItCountDownObject->SetActive(false);
    }
    {
        // AddView returns a view that is already active, so its creation hooks run before the
        // fields below are set. A hook that needs them would call for AddWiredView, which fills
        // the view in first.
        auto& intro = AddView<SkipItsIntroPopup>("SkipItsIntroPopup", root);
        GameObject& panel = intro.gameObject();
        intro.getFreeSkipItButton = &UiObject("GetFreeSkipItButton", &panel).AddComponent<engine::ui::Button>();
        intro.freeQuantityText = &UiObject("FreeQuantity", &panel).AddComponent<engine::ui::TextLabel>();
        intro.fxConfettiTopObject = &UiObject("ConfettiTop", &panel);
        intro.fxConfettiBotObject = &UiObject("ConfettiBottom", &panel);
        intro.fxConfettiTopObject->SetActive(false);
        intro.fxConfettiBotObject->SetActive(false);
    }
    {
        // Offered on the main menu after the first and the third cup won on a day.
        auto& noAds = AddView<NoAdsOfferPopup>("NoAdsOfferPopup", root);
        GameObject& panel = noAds.gameObject();
        noAds._titleText = &AppUi::Label("Title", panel);
        noAds._descriptionText = &AppUi::Label("Description", panel);
        noAds._noAdsText = &AppUi::Label("NoAdsText", panel);
        noAds._offlineText = &AppUi::Label("OfflineText", panel);
        noAds._noAdsButton = &UiObject("NoAdsButton", &panel).AddComponent<engine::ui::Button>();
        GameObject& close = UiObject("CloseButton", &panel);
        noAds._closeButton = &close.AddComponent<engine::ui::Button>();
        // A canvas group on the button's own object lets the popup fade or block the close button
        // apart from the rest of the panel.
        noAds._closeButtonCanvasGroup = &close.AddComponent<engine::ui::CanvasGroup>();
        noAds.fxConfettiTopObject = &AppUi::Hidden("ConfettiTop", panel);
        noAds.fxConfettiBotObject = &AppUi::Hidden("ConfettiBottom", panel);
    }
    SkinShopAssembly::BuildBundlePrompt(root);
    OffersAssembly::BuildOfferPopups(root, offers);
    // The inner call runs first and creates the area under the root; the logo then becomes its
    // child, and the position controller sits on the logo.
    UiObject("AudioAdLogo", &UiObject("AudioAdArea", &root)).AddComponent<AudioAdsPositionController>();
    ChestsAssembly::BuildChestPopup(root);
    ChestsAssembly::BuildChestRoomPopup(root);
    RaceAssembly::BuildRaceScreens(root);
    CardsAssembly::BuildCardPackScreens(root);
}

// Creates the managers in dependency order and brings up the screens that BuildUi left inactive.
// The card manager has to precede the skin shop's first frame and the race, the shop managers
// precede the bundles' manager, and the item preview precedes the race. Check these pairs before
// moving a line.
void BuildGame(engine::World& world) {
    GameObject::Create("DataManager").AddComponent<DataManager>();
    GameObject::Create("PlayerDataManager").AddComponent<Data::PlayerDataManager>();
    GameObject::Create("WorldManager").AddComponent<WorldManager>();
    GameObject::Create("RealDateTime").AddComponent<RealDateTime>();
    GameObject::Create("LocalNotificationManager")
        .AddComponent<Trevant::Features::LocalNotification::LocalNotificationManager>();
    GameObject::Create("SkipItsIntroManager").AddComponent<SkipItsIntroManager>();
    GameObject::Create("EventCollectableSpawnManager").AddComponent<EventCollectableSpawnManager>();
    ServicesAssembly::BuildGameServices();
    // Before the race: the player's profile is dressed from the selected cards.
    CardsAssembly::BuildCardManager(world);
    CardsAssembly::BuildCardPackManager(world);
    ShopAssembly::BuildShopManagers();
    // Needs the shop catalogue, so it follows BuildShopManagers.
    SkinShopAssembly::BuildBundlesManager(world);
    OffersAssembly::BuildOfferManagers();
    // Has to stand before BuildRace dresses the player. The layout is loaded afresh because this
    // scene runs apart from BuildUi and shares no locals with it.
    SkinShopAssembly::BuildShopItemsPreview(SkinShopAssembly::Layout::Load());
    // The first frame of this screen lists the item cards, so the card manager must already exist.
    SkinShopAssembly::StartSkinShopScreen();
    MissionsAssembly::BuildMissionsManager();
    RaceAssembly::BuildRace(world);
    LeaguesAssembly::BuildLeaguesManager();
    ChestsAssembly::BuildChestManager();
    ChestsAssembly::BuildChestRoom();
    // BuildUi left the two power-up screens inactive, as their first frame reads the power-up
    // manager and the wallet. This call therefore stays behind the managers created above.
    PowerUpScreensAssembly::ActivateWhenBuilt();
    UpgradesAssembly::BuildEffects(world);
    EndlessAssembly::BuildEndlessMode();
}

// The enumerator's text doubles as the scene name, and "Preload" must match kFirstScene in the
// header. Renaming one without the other would start the game with a name nobody registered.
std::string Name(SceneType scene) { return engine::system::Enum<SceneType>::ToString(scene); }

}  // namespace

namespace StartupScenes {

// Call this before the first scene is loaded. Two of the scene callbacks keep a reference to the
// world, so it must outlive them. The template calls run right here, while the builders wait for
// their scene to load.
void Register(engine::World& world) {
    world.RegisterScene(Name(SceneType::Preload), [&world](engine::Scene) { BuildPreload(world); });
    world.RegisterScene(Name(SceneType::UI), [](engine::Scene) { BuildUi(); });
    RaceAssembly::RegisterTemplates(world);
    CameraAssembly::RegisterTemplates(world);
    CardsAssembly::RegisterTemplates(world);
    SkinShopAssembly::RegisterTemplates(world);
    CupAssembly::RegisterTemplates(world);
    ChestsAssembly::RegisterTemplates(world);
    LeaderboardAssembly::RegisterTemplates(world);
    ServicesAssembly::RegisterTemplates(world);
    WeeklyEventAssembly::RegisterTemplates(world);
    world.RegisterScene(Name(SceneType::Game), [&world](engine::Scene) { BuildGame(world); });
}

}  // namespace StartupScenes
