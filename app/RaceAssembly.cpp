/*
 * Creates the objects of a race scene and wires their components together. RegisterTemplates gives
 * the world its bot templates, BuildRaceScreens hangs the views under the UI root, and BuildRace
 * creates the managers, course, player and developer tools; each loads RaceSetup for itself. A
 * component added to an active object runs its creation hook at once, before the fields assigned
 * after it are set. Where the hook needs its wiring, the object is therefore kept inactive until
 * the fields are filled. Several managers are also created in a set order because a later one
 * looks up an earlier one.
 */
#include "app/RaceAssembly.h"
#include "app/UiViews.h"

#include "app/AdBreakAssembly.h"
#include "app/CameraAssembly.h"
#include "app/ChestsAssembly.h"
#include "app/CupAssembly.h"
#include "app/EndlessAssembly.h"
#include "modes/CupHUD.h"
#include "app/HudAssembly.h"

#include <memory>
#include <string>
#include <string_view>

#include "core/abtest/AbTestObjectSelector.h"
#include "core/currency/CurrencyManager.h"
#include "core/haptic/HapticManager.h"
#include "core/utils/DataFile.h"
#include "course/CourseFloor.h"
#include "course/CollectableSpawnManager.h"
#include "course/Environment3DOptimizer.h"
#include "course/ImprovedObstaclesManager.h"
#include "course/LevelManager.h"
#include "course/ObstacleTrampManager.h"
#include "course/SceneManager.h"
#include "debug/CheatsManager.h"
#include "debug/DebugConsoleSettings.h"
#include "debug/DebugConsoles.h"
#include "debug/DrawCallCounter.h"
#include "debug/FPSCounter.h"
#include "debug/MarketingView.h"
#include "debug/UACustomizationManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "racers/CharRigidController.h"
#include "racers/FlyController.h"
#include "powerups/PowerUpsManager.h"
#include "race/BotController.h"
#include "race/BotManager.h"
#include "race/BotsConfiguration.h"
#include "race/FreeReviveManager.h"
#include "race/GameManager.h"
#include "race/GemReviveManager.h"
#include "race/PlayerProfileGenerator.h"
#include "race/RaceManager.h"
#include "race/RubberBandingManager.h"
#include "race/RubberBandingSettings.h"
#include "race/ScoreManager.h"
#include "race/SmartBotTemplate.h"
#include "race/SmartBotRubberBanding.h"
#include "race/SmartBotSensorLayout.h"
#include "racers/AITrasnportManager.h"
#include "racers/BotCharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharsIteractionManager.h"
#include "racers/GuidanceArrow.h"
#include "racers/LandingGuidanceManager.h"
#include "racers/LandingObjectivesManager.h"
#include "racers/LandingPositionIndicatorManager.h"
#include "racers/PlayerBlobShadowProjectorManager.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/PlayerEmojiController.h"
#include "racers/TouchManager.h"
#include "racers/TransportLocationData.h"
#include "screens/InGameScreen.h"
#include "screens/LevelEndManager.h"
#include "screens/LevelEndPlayerRankWidget.h"
#include "screens/LevelEndPodiumWidget.h"
#include "screens/LevelEndScreen.h"
#include "screens/PreRunScreen.h"
#include "screens/ProgressBarView.h"
#include "screens/ReviveScreen.h"
#include "screens/VictoryScreenReworkManager.h"
#include "screens/WorldwideLeaderboardScreen.h"
#include "shop/AdsController.h"
#include "ui/UiBuilding.h"
#include "ui/records/EmojiRemoteConfig.h"
#include "ui/camera/Camera3dToUIManager.h"

namespace RaceAssembly {

namespace {

using engine::GameObject;
using Trevant::UISystem::Building::UiObject;
using AppUi::AddView;
using AppUi::ButtonObject;
using AppUi::Label;

// The developer tools exist only with the debug console switched on: the cheat managers, the two
// counters (hidden until the Cheats page shows them), the marketing panel and the consoles.
void BuildDebugTools() {
    if (!DebugConsoleSettings::Enabled()) return;
    GameObject& debug = GameObject::Create("CheatsManager");
    debug.AddComponent<CheatsManager>();
    debug.AddComponent<UACustomizationManager>();
    GameObject& fps = GameObject::Create("FPSCounter");
    // The label sits on the counter's own object, so a single SetActive on that object covers
    // both.
    fps.AddComponent<FPSCounter>().fpsText = &fps.AddComponent<engine::ui::TextLabel>();
    GameObject& drawCalls = GameObject::Create("DrawCallCounter");
    drawCalls.AddComponent<DrawCallCounter>().drawCallText = &drawCalls.AddComponent<engine::ui::TextLabel>();
    GameObject& marketing = GameObject::Create("MarketingView");
    // The canvas group goes on before the view, so it is already there when the view's creation
    // hook runs. The panel handed to the view is the very object the view sits on.
    marketing.AddComponent<engine::ui::CanvasGroup>();
    marketing.AddComponent<MarketingView>().PanelGo = &marketing;
    GameObject::Create("DebugConsoles").AddComponent<DebugConsoles>();
}

// Builds two nested objects: the outer one holds the PlayerController, the inner one the racer
// with its body. The racer is assembled while inactive, switched on, initialised and only then
// handed to the outer controller. The emoji and the blob shadow come last because they need the
// finished body.
void BuildPlayer(const RaceSetup& setup, int racerLayer) {
    GameObject& glueObject = GameObject::Create("PlayerController");
    auto& glue = glueObject.AddComponent<PlayerController>();
    GameObject& racerObject = GameObject::Create("Player", glueObject);
    // Keeps the racer's creation hooks from running before its parts, camera distance, speed
    // effects and flight stick are in place.
    racerObject.SetActive(false);
    auto& racer = racerObject.AddComponent<Controller::PlayerCharController>();
    // Uses the bot template's static builder with the player's own follow speed and the body
    // radius shared with the bots. It has to come before the lines below, which read the body from
    // the racer.
    SmartBotTemplate::BuildRacerParts(racerObject, racer, setup.playerFollowSpeed, setup.bodyRadius);
    CameraAssembly::AddCameraDistance(racer);
    CameraAssembly::AddPlayerSpeedEffects(racer);
    // The layer is the one returned by the sensor layout's ApplyLayers. It is set on the body's
    // object alone, with no loop over its children.
    if (engine::Transform* body = racer.charRigidContainer.get()) body->gameObject().SetLayer(racerLayer);
    // The flight stick; it switches itself off while its feature is off.
    if (Controller::CharRigidController* body = racer.GetCharRigidController()) {
        // Added while the racer is still inactive, so the flight settings are set before
        // activation. The body also gets a pointer back to the stick, which sits on the same
        // object.
        auto& fly = body->gameObject().AddComponent<Controller::FlyController>();
        fly.flyGlideConfig = Trevant::Features::FlyGlideDive::FlyGlideDiveConfig::Load();
        body->flyController = &fly;
    }
    // The order matters: activation lets the creation hooks run on the wired parts, and
    // InitCharacter then works on a racer whose hooks have run.
    racerObject.SetActive(true);
    racer.InitCharacter();
    // The outer object has been active from the start, so its controller's creation hook ran while
    // characterController was still unset and cannot rely on it.
    glue.characterController = &racer;

    // The emoji over the racer's body after a success.
    GameObject& emojiObject = GameObject::Create("Emoji", racer.charRigidContainer.get());
    // A local offset under the body's transform, so the emoji moves with the racer and emojiHeight
    // is measured from the body, not from the world's ground.
    emojiObject.transform().SetLocalPosition(engine::Vector3(0.0f, setup.emojiHeight, 0.0f));
    auto& emoji = emojiObject.AddComponent<Trevant::Features::Emojis::PlayerEmojiController>();
    emoji._emojiSpriteRenderer = &emojiObject.AddComponent<engine::render::SpriteRenderer>();
    emoji._characterController = &racer;
    emoji._playerController = &glue;

    // The blob shadow that follows the body while it flies.
    auto& shadow = GameObject::Create("PlayerBlobShadowProjectorManager").AddComponent<PlayerBlobShadowProjectorManager>();
    // The shadow's root hangs under the manager and not under the body, so the body's tumbling
    // does not turn it. The manager gets the body's transform separately, to know where the racer
    // is.
    shadow.playerBlobShadowProjectorRootTransform = &GameObject::Create("BlobShadow", shadow.gameObject()).transform();
    shadow.playerPositionTransform = racer.charRigidContainer;
}

// The aids of the player's flight and dive: the predicted landing spot with its path line, the
// pool's target rings and the first races' guidance towards the pool.
void BuildLandingAids() {
    // This manager is active when its component is added, so the fields below are filled after its
    // creation hook; code in that hook must not depend on them.
    auto& indicator =
        GameObject::Create("LandingPositionIndicatorManager").AddComponent<LandingPositionIndicatorManager>();
    // The shadow and the 3D marker are children of this object and move with it. The two effects
    // hang under the manager instead, so moving the marker leaves them where they are.
    GameObject& marker = GameObject::Create("LandingPositionIndicator", indicator.gameObject());
    indicator.landingPositionIndicatorTransform = &marker.transform();
    indicator.landingPositionShadowObject = &GameObject::Create("Shadow", marker);
    indicator.landingPosition3dObject = &GameObject::Create("Marker3d", marker);
    indicator.landingPositionGreenVfx = &GameObject::Create("GreenVfx", indicator.gameObject());
    indicator.landingPositionRedVfx = &GameObject::Create("RedVfx", indicator.gameObject());
    auto& line = GameObject::Create("PathLine", indicator.gameObject()).AddComponent<engine::render::LineRenderer>();
    line.SetSharedMaterial(engine::render::Material::Create("LandingPath"));
    indicator.lineRenderer = &line;

    GameObject::Create("LandingObjectivesManager").AddComponent<LandingObjectivesManager>();
    GameObject::Create("LandingGuidanceManager")
        .AddComponent<Trevant::Features::LandingGuidance::Scripts::LandingGuidanceManager>();
}

// The "gameOver" floor: laid under each generated course, wide enough for every fall.
void BuildGameOverFloor(const RaceSetup& setup) {
    GameObject& floor = GameObject::Create("GameOverFloor");
    // The tag comes from the constant of the racers' own body controller, so the floor and the
    // code that recognises it cannot drift apart when the text changes.
    floor.SetTag(Controller::CharRigidController::GameOverTag);
    floor.AddComponent<CourseFloor>().depthBelowCourse = setup.gameOverFloorDepth;
    auto& floorTrigger = floor.AddComponent<engine::physics::BoxCollider>();
    // A flat square slab: the same size along x and z, with the thickness along y.
    floorTrigger.SetSize(engine::Vector3(setup.gameOverFloorSize, setup.gameOverFloorThickness, setup.gameOverFloorSize));
    // As a trigger, the floor reports a racer's touch without stopping the fall; a solid collider
    // would let racers land on it.
    floorTrigger.SetIsTrigger(true);
}

// The poses of floaties and gliders on the racers' models, and the bots' dresser.
void BuildTransports() {
    // The component is created first and the loaded poses are applied to it afterwards, so its
    // creation hook runs without them.
    GameObject::Create("TransportLocationData")
        .AddComponent<TransportLocationData>()
        .Apply(TransportLocationSettings::Load());
    GameObject::Create("AITrasnportManager").AddComponent<Controller::AITrasnportManager>();
}

// A bar that fills over time, as the revive countdown uses.
ProgressBarView& AddBar(std::string_view name, GameObject& parent) {
    auto& bar = AddView<ProgressBarView>(name, parent);
    // The view is returned by reference so that the caller can store its address. The fill image
    // is a child, apart from the object that carries the view.
    bar.fillBar = &UiObject("Fill", &bar.gameObject()).AddComponent<engine::ui::Image>();
    return bar;
}

// The countdown's two background variants; the race-notification look's record (the emoji view,
// registered by type for the A/B selectors) picks one.
void AddCountdownBackgrounds(PreRunScreen& preRun) {
    GameObject& screen = preRun.gameObject();
    GameObject& plain = UiObject("CountDownBg", &screen);
    plain.AddComponent<engine::ui::Image>();
    GameObject& emoji = UiObject("CountDownBgEmoji", &screen);
    emoji.AddComponent<engine::ui::Image>();
    // Start state until the selector has run: plain background visible, emoji background hidden.
    // Without this line both would show at once.
    emoji.SetActive(false);
    auto& selector = UiObject("CountdownObjectSelector", &screen).AddComponent<AbTestObjectSelector>();
    // The selector is given a type key, not a record, so it looks the record up by its type. The
    // emoji background belongs to the enabled case and the plain one to the disabled case.
    selector._config = engine::TypeKey::Of<EmojiRemoteConfig>();
    selector._enabledObject = &emoji;
    selector.disabledObject = &plain;
    // The screen's own field refers to the plain background only; the emoji variant is reached
    // through the selector.
    preRun.countDownBg = &plain;
    preRun._countdownObjectSelector = &selector;
}

// One row of a level-end ranking: place, name, avatar, flag and the player's marks.
LevelEndPlayerRankWidget& AddRankRow(std::string_view name, GameObject& panel) {
    // Fills every field of the row from children of one object. None of the marks or the three
    // medals is switched off here, so the row has to be given its data before it is shown.
    GameObject& object = UiObject(name, &panel);
    auto& row = object.AddComponent<LevelEndPlayerRankWidget>();
    row.playerPosition = &Label("Position", object);
    row.playerName = &Label("Name", object);
    row.playerAvatar = &UiObject("Avatar", &object).AddComponent<engine::ui::Image>();
    row.playerFlag = &UiObject("Flag", &object).AddComponent<engine::ui::Image>();
    row.playerLeague = &UiObject("League", &object).AddComponent<engine::ui::Image>();
    row.playerBorderImage = &UiObject("Border", &object);
    row.playerYouObject = &UiObject("You", &object);
    row.goldMedalObject = &UiObject("GoldMedal", &object);
    row.silverMedalObject = &UiObject("SilverMedal", &object);
    row.bronzeMedalObject = &UiObject("BronzeMedal", &object);
    return row;
}

// The level end's victory podium (three rows and the 3D podium seen through the UI's projection
// camera) and defeat ranking (five rows around the player).
void AddLevelEndRanking(LevelEndScreen& levelEnd) {
    GameObject& panel = levelEnd.gameObject();
    levelEnd.victoryPanelObject = &UiObject("VictoryPanel", &panel);
    levelEnd.podiumBackgroundObject = &UiObject("PodiumBackground", &panel);
    levelEnd.podiumPanelObject = &UiObject("PodiumPanel", &panel);
    // The creation order sets the index: entry 0 is first place, entry 2 is third.
    for (const char* name : {"First", "Second", "Third"})
        levelEnd.topThreePlayerRankWidgets.emplace_back(&AddRankRow(name, *levelEnd.podiumPanelObject));
    levelEnd.defeatPanelObject = &UiObject("DefeatPanel", &panel);
    levelEnd.rankingBackgroundObject = &UiObject("RankingBackground", &panel);
    levelEnd.rankingPanelObject = &UiObject("RankingPanel", &panel);
    // Indexes run from 0 to 4, while the object names run from "Row1" to "Row5".
    for (int i = 0; i < 5; ++i)
        levelEnd.defeatPlayerRanksWidgets.emplace_back(&AddRankRow("Row" + std::to_string(i + 1), *levelEnd.rankingPanelObject));

    // The podium template: three steps whose first children hold the finishers' models; the
    // projection rig instantiates it in front of its camera.
    GameObject& podium = GameObject::Create("Podium3D", panel);
    // Switched off before its component is added and never switched on here, because it is a
    // template to copy and not the podium on screen.
    podium.SetActive(false);
    auto& steps = podium.AddComponent<LevelEndPodiumWidget>();
    for (const char* name : {"First", "Second", "Third"}) {
        GameObject& anchor = GameObject::Create(name, podium);
        // This has to remain the anchor's first child, as that is the one that holds the
        // finisher's model; anything added to the anchor goes after it.
        GameObject::Create("Model", anchor);
        steps.anchors.emplace_back(&anchor.transform());
    }
    levelEnd.podium3DObject = &podium;
    // The rig is created without a parent, so switching the level-end screen off does not switch
    // the projection off with it.
    GameObject& rig = GameObject::Create("Camera3dToUIManager");
    auto& projection = rig.AddComponent<Camera3dToUIManager>();
    projection.Camera = &GameObject::Create("ProjectionCamera", rig);
}

}  // namespace

RaceSetup RaceSetup::Load() { return Trevant::Common::Utils::LoadDataFile<RaceSetup>("RaceSetup", DataFile); }

// Registers one builder under four names. The setup values are taken at registration, so later
// changes to the designer file do not reach templates already registered.
void RegisterTemplates(engine::World& world) {
    const RaceSetup setup = RaceSetup::Load();
    // One template for every bot: the sensor layout and the packaged tree are read here once.
    SmartBotTemplate::Settings bot;
    bot.followSpeed = setup.botFollowSpeed;
    bot.bodyRadius = setup.bodyRadius;
    bot.labelHeight = setup.labelHeight;
    // Each registered builder holds a shared pointer to this template, so it lives as long as any
    // of the builders does, well after this function has returned.
    const auto smart = std::make_shared<const SmartBotTemplate>(bot, SmartBotSensorLayout::Load());
    // A name the world already knows keeps its template, which makes repeated calls harmless to
    // earlier registrations.
    for (const char* name : {"SmartBot", "SmartBotSliding", "SmartBotV4", "SmartBotV4Sliding"})
        if (!world.templates().Find(name))
            world.templates().Register(name, [smart](GameObject& root) {
                // Build has to run first, since it puts the controller on the root that the next
                // lookup asks for. A root without that controller just gets no camera distance.
                smart->Build(root);
                if (auto* racer = root.GetComponent<Controller::BotCharController>())
                    CameraAssembly::AddCameraDistance(*racer);
            });
}

// Creates the views of a race below the given root. The pre-run, in-game and revive screens are
// kept as references because later builders add their own widgets to them, so those three have to
// exist before the round and endless parts.
void BuildRaceScreens(GameObject& uiRoot) {
    const RaceSetup setup = RaceSetup::Load();
    auto& preRun = AddView<PreRunScreen>("PreRunScreen", uiRoot);
    preRun.countDownText = &Label("CountDown", preRun.gameObject());
    AddCountdownBackgrounds(preRun);
    auto& inGame = AddView<InGameScreen>("InGameScreen", uiRoot);
    // The edge arrow towards the pool in the first races; wired before its creation hook.
    GameObject& guidance = UiObject("GuidanceArrow", &inGame.gameObject());
    guidance.SetActive(false);
    auto& arrow = guidance.AddComponent<GuidanceArrow>();
    // The picture is a child of the arrow's object, so it can be hidden while the component that
    // steers it stays active.
    GameObject& arrowImage = UiObject("Arrow", &guidance);
    arrowImage.AddComponent<engine::ui::Image>();
    arrow._arrowObject = &arrowImage;
    const RaceSetup::GuidanceArrow& look = setup.guidanceArrow;
    // The margins are filled by position in the order top, bottom, left, right. Swapping two
    // values of the same type would still compile, so check this line when either struct changes.
    arrow.margins = ScreenMargins{look.top, look.bottom, look.left, look.right};
    arrow.rotationOffset = look.rotationOffset;
    guidance.SetActive(true);
    // Loaded once and passed to the three HUD builders, so the counters, gauges and toasters share
    // the same values.
    const HudAssembly::RaceHud hud = HudAssembly::RaceHud::Load();
    HudAssembly::BuildKillCounters(inGame, hud);
    HudAssembly::BuildGauges(inGame, hud);
    ChestsAssembly::BuildKeysCounter(inGame);
    HudAssembly::BuildToasters(uiRoot, hud);
    CupAssembly::BuildCupScreens(uiRoot);

    AdBreakAssembly::BuildAdBreakScreens(uiRoot);

    auto& revive = AddView<ReviveScreen>("ReviveScreen", uiRoot);
    revive.reviveCountDown = &AddBar("CountDown", revive.gameObject());

    CupAssembly::BuildWorldwideLeaderboard(AddView<WorldwideLeaderboardScreen>("WorldwideLeaderboardScreen", uiRoot));
    CupAssembly::BuildRoundScreen(uiRoot);
    // Takes all three screens by reference, which is why it comes after the revive screen and not
    // beside the other in-game widgets.
    CupAssembly::BuildRoundWidgets(uiRoot, preRun, inGame, revive);
    EndlessAssembly::BuildEndlessScreens(uiRoot, inGame, revive);

    auto& levelEnd = AddView<LevelEndScreen>("LevelEndScreen", uiRoot);
    GameObject& panel = levelEnd.gameObject();
    // The next lines read each parent back from the field just assigned, so their order follows
    // the nesting. Hiding the score info also hides its label and amount.
    levelEnd.totalRewardObject = &UiObject("TotalReward", &panel);
    levelEnd.totalRewardAmount = &Label("Amount", *levelEnd.totalRewardObject);
    levelEnd.scoreInfoObject = &UiObject("ScoreInfo", &panel);
    levelEnd.scoreInfoLabelText = &Label("Label", *levelEnd.scoreInfoObject);
    levelEnd.scoreInfoAmountParentObject = &UiObject("AmountParent", levelEnd.scoreInfoObject.get());
    levelEnd.scoreInfoAmountText = &Label("Amount", *levelEnd.scoreInfoAmountParentObject);
    AddLevelEndRanking(levelEnd);
    // Its ways out, shown by its sequence: continue (or retry), the cup's card pack, the doubled coins.
    levelEnd.continueButton = &ButtonObject("ContinueButton", panel);
    levelEnd.continueButtonText = &Label("Text", levelEnd.continueButton->gameObject());
    levelEnd.claimCardPackButton = &ButtonObject("ClaimCardPackButton", panel);
    levelEnd.doubleRewardButton = &ButtonObject("DoubleRewardButton", panel);
    // All the ways out start hidden. A new button has to join this list, or it would be visible
    // before the level-end sequence reaches it.
    for (engine::ui::Button* button : {levelEnd.continueButton.get(), levelEnd.claimCardPackButton.get(),
                                       levelEnd.doubleRewardButton.get()})
        button->gameObject().SetActive(false);
    levelEnd.cupHudObject = &CupAssembly::BuildCupHud(panel).gameObject();
}

// Creates the race's managers one after another, each on its own object, then the player and the
// aids around it. Treat the sequence as part of the behaviour: active objects run their creation
// hooks at once and can find only what was created above them.
void BuildRace(engine::World& world) {
    (void)world;
    const RaceSetup setup = RaceSetup::Load();

    GameObject::Create("CurrencyManager").AddComponent<CurrencyManager>();
    // The ad gate finds its ads-free period component on its own object.
    GameObject& adsObject = GameObject::Create("AdsController");
    // Added before the ad gate so that it is already on the object when the gate's creation hook
    // runs.
    adsObject.AddComponent<AdsFreePeriodManager>();
    adsObject.AddComponent<AdsController>();
    GameObject::Create("PlayerProfileGenerator").AddComponent<PlayerProfileGenerator>().LoadDesignerData();

    CupAssembly::BuildCupManagers();

    auto& race = GameObject::Create("RaceManager").AddComponent<RaceManager>();
    // Both defaults are assigned after the component was created on an active object, so
    // RaceManager's creation hook has run before they arrive.
    race.defaultSceneLength = setup.sceneLength;
    race.defaultBotsNumber = setup.jurassicBots;
    GameObject::Create("ScoreManager").AddComponent<ScoreManager>();
    GameObject::Create("VictoryScreenReworkManager").AddComponent<VictoryScreenReworkManager>();
    GameObject::Create("LevelEndManager").AddComponent<LevelEndManager>();
    GameObject::Create("FreeReviveManager").AddComponent<FreeReviveManager>();
    GameObject::Create("GemReviveManager").AddComponent<GemReviveManager>();
    GameObject::Create("TouchManager").AddComponent<Managers::TouchManager>();
    GameObject::Create("CharsIteractionManager").AddComponent<CharsIteractionManager>();

    // The floor exists before the generator and the LevelManager, so it is there when the first
    // course is generated.
    BuildGameOverFloor(setup);

    // The course's obstacles and water jets, from data/course/Obstacles.json.
    GameObject::Create("ObstacleTrampManager").AddComponent<ObstacleTrampManager>();
    // The alternative obstacle sets behind their record, from data/course/ImprovedObstacles.json.
    GameObject::Create("ImprovedObstaclesManager").AddComponent<ImprovedObstaclesManager>();
    // The reference is kept because LevelManager needs this generator as its default a few lines
    // below.
    auto& generator = GameObject::Create("SceneManager").AddComponent<Marquel::SceneManager>();
    // Collectables by course percentage and the hand-made courses' patterns; after the generator,
    // which registers the course's templates it looks up.
    GameObject::Create("CollectableSpawnManager").AddComponent<Marquel::CollectableSpawnManager>();
    GameObject::Create("Environment3DOptimizer").AddComponent<Environment3DOptimizer>();
    GameObject& levelObject = GameObject::Create("LevelManager");
    levelObject.SetActive(false);  // the default generator is wired before the creation hook
    levelObject.AddComponent<LevelManager>().DefaultLevelGenerator = &generator;
    // Activation runs LevelManager's creation hook, by which time the obstacle managers, the
    // generator and the collectables all exist.
    levelObject.SetActive(true);

    auto& bots = GameObject::Create("BotManager").AddComponent<BotManager>();
    // One call fills both of the manager's bot configurations, which are passed as its own fields
    // and written in place.
    BotsConfiguration::Load(bots.smartBotsConfiguration, bots.smartBotsV4Configuration);
    // ApplyLayers runs before the player is built, because its result is the layer for the
    // player's body. The layout is loaded afresh here and is separate from the one held by the bot
    // templates.
    BuildPlayer(setup, SmartBotSensorLayout::Load().ApplyLayers());
    BuildLandingAids();
    BuildTransports();
    // The power-up boxes' draw and effects; the manager reads its designer files itself.
    GameObject::Create("PowerUpsManager").AddComponent<PowerUpsManager>();

    // Read once and applied to both managers, so the two kinds of rubber banding cannot work from
    // different values.
    const RubberBandingSettings banding = RubberBandingSettings::Load();
    GameObject::Create("SmartBotRubberBanding").AddComponent<SmartBotRubberBanding>().Apply(banding);
    GameObject::Create("RubberBandingManager").AddComponent<RubberBandingManager>().Apply(banding);

    auto& haptics = GameObject::Create("HapticManager").AddComponent<Haptic::HapticManager>();
    haptics._hapticsSettings = Haptic::HapticsSettings::Load();

    // Comes after the other race managers, so its creation hook finds them in place. The haptic
    // manager is assigned afterwards and is not yet available inside that hook.
    auto& game = GameObject::Create("GameManager").AddComponent<GameManager>();
    game._hapticManager = &haptics;

    // Last, so the developer tools are created when the managers and the player they may look up
    // already exist.
    BuildDebugTools();
}

}  // namespace RaceAssembly
