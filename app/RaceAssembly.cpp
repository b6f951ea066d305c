#include "app/RaceAssembly.h"

#include <memory>
#include <string_view>

#include "cards/CardManager.h"
#include "core/currency/CurrencyManager.h"
#include "core/haptic/HapticManager.h"
#include "core/utils/DataFile.h"
#include "course/Environment3DOptimizer.h"
#include "course/LevelManager.h"
#include "course/SceneManager.h"
#include "debug/CheatsMenu.h"
#include "debug/UACustomizationManager.h"
#include "modes/CupManager.h"
#include "modes/CupRouletteManager.h"
#include "modes/CupRouletteScreen.h"
#include "modes/EliminationRaceManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/World.h"
#include "platform/spline/SplineFollower.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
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
#include "race/SmartBotBuilder.h"
#include "race/SmartBotController.h"
#include "race/SmartBotRubberBanding.h"
#include "race/SmartBotSensorLayout.h"
#include "racers/BotCharController.h"
#include "racers/CharPositionIndicatorController.h"
#include "racers/CharRigidController.h"
#include "racers/CharRigidSettings.h"
#include "racers/CharVisualController.h"
#include "racers/CharsIteractionManager.h"
#include "racers/GuidanceArrow.h"
#include "racers/LandingGuidanceManager.h"
#include "racers/LandingObjectivesManager.h"
#include "racers/LandingPositionIndicatorManager.h"
#include "racers/PathFollower.h"
#include "racers/PlayerBlobShadowProjectorManager.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/PlayerEmojiController.h"
#include "racers/TouchManager.h"
#include "screens/InGameScreen.h"
#include "screens/LevelEndManager.h"
#include "screens/LevelEndScreen.h"
#include "screens/PreRunScreen.h"
#include "screens/ProfileView.h"
#include "screens/ProgressBarView.h"
#include "screens/ReviveScreen.h"
#include "screens/VictoryScreenReworkManager.h"
#include "screens/WorldwideLeaderboardScreen.h"
#include "shop/AdsController.h"
#include "ui/UiBuilding.h"

namespace RaceAssembly {

namespace {

using engine::GameObject;
using Trevant::UISystem::Building::UiObject;

engine::ui::TextLabel& Label(std::string_view name, GameObject& parent) {
    return UiObject(name, &parent).AddComponent<engine::ui::TextLabel>();
}

// The parts every racer is made of: the course follower, the control pivot, the body with its
// contact sphere and the visuals, wired into the racer.
void BuildRacerParts(GameObject& root, Controller::CharController& racer, float followSpeed, float bodyRadius) {
    GameObject& followerObject = GameObject::Create("Follower", root);
    followerObject.AddComponent<engine::spline::SplineFollower>();
    auto& follower = followerObject.AddComponent<PathFollower>();
    engine::Transform& pivot = GameObject::Create("Control", root).transform();
    GameObject& container = GameObject::Create("RigidContainer", root);
    auto& rigidbody = container.AddComponent<engine::physics::Rigidbody>();
    rigidbody.SetIsKinematic(true);
    rigidbody.SetUseGravity(false);
    auto& sphere = container.AddComponent<engine::physics::SphereCollider>();
    sphere.SetRadius(bodyRadius);
    sphere.SetIsTrigger(true);
    auto& body = container.AddComponent<Controller::CharRigidController>();
    body.sphereCollider = &sphere;
    body.Apply(Controller::CharRigidSettings::Load());
    GameObject& visualObject = GameObject::Create("Visual", container);
    auto& visual = visualObject.AddComponent<Controller::CharVisualController>();
    // The racer's model: headless it is drawing state only, which the bots' update rate reads.
    GameObject::Create("Model", visualObject).AddComponent<engine::render::SkinnedMeshRenderer>();

    racer.pathFollower = &follower;
    racer.charRigidController = &body;
    racer.charVisualController = &visual;
    racer.charControlGo = &pivot;
    racer.charRigidContainer = &container.transform();
    racer.CharVisualContainer = &visualObject.transform();
    racer.followSpeed = followSpeed;
    follower.charController = &racer;
    body.charController = &racer;
}

// A smart bot: the racer parts, its driver, and the smart bot's own parts (sensors and both
// decision makers; the driver chooses one per race).
void BuildBot(GameObject& root, const RaceSetup& setup, const SmartBotBuilder& smart) {
    // Parts first: the racer's hooks run once it is wired.
    root.SetActive(false);
    auto& racer = root.AddComponent<Controller::BotCharController>();
    BuildRacerParts(root, racer, setup.botFollowSpeed, setup.bodyRadius);
    auto& driver = root.AddComponent<SmartBotController>();
    driver.characterController = &racer;
    racer.botController = &driver;
    smart.Build(driver);
    // The name and flag label over the bot, shown once the bot gets its profile.
    GameObject& labelObject = GameObject::Create("ProfileLabel", racer.charRigidContainer.get());
    labelObject.transform().SetLocalPosition(engine::Vector3(0.0f, setup.labelHeight, 0.0f));
    auto& label = labelObject.AddComponent<CharPositionIndicatorController>();
    GameObject& profile = UiObject("Profile", &labelObject);
    profile.AddComponent<engine::ui::CanvasGroup>();
    auto& view = profile.AddComponent<ProfileView>();
    view.nameText = &Label("Name", profile);
    view.flagImage = &UiObject("Flag", &profile).AddComponent<engine::ui::Image>();
    profile.SetActive(false);
    label.profileContainer = &profile;
    racer.charPositionIndicatorController = &label;
    root.SetActive(true);
}

void BuildPlayer(const RaceSetup& setup, int racerLayer) {
    GameObject& glueObject = GameObject::Create("PlayerController");
    auto& glue = glueObject.AddComponent<PlayerController>();
    GameObject& racerObject = GameObject::Create("Player", glueObject);
    racerObject.SetActive(false);
    auto& racer = racerObject.AddComponent<Controller::PlayerCharController>();
    BuildRacerParts(racerObject, racer, setup.playerFollowSpeed, setup.bodyRadius);
    if (engine::Transform* body = racer.charRigidContainer.get()) body->gameObject().SetLayer(racerLayer);
    racerObject.SetActive(true);
    racer.InitCharacter();
    glue.characterController = &racer;

    // The emoji over the racer's body after a success.
    GameObject& emojiObject = GameObject::Create("Emoji", racer.charRigidContainer.get());
    emojiObject.transform().SetLocalPosition(engine::Vector3(0.0f, setup.emojiHeight, 0.0f));
    auto& emoji = emojiObject.AddComponent<Trevant::Features::Emojis::PlayerEmojiController>();
    emoji._emojiSpriteRenderer = &emojiObject.AddComponent<engine::render::SpriteRenderer>();
    emoji._characterController = &racer;
    emoji._playerController = &glue;

    // The blob shadow that follows the body while it flies.
    auto& shadow = GameObject::Create("PlayerBlobShadowProjectorManager").AddComponent<PlayerBlobShadowProjectorManager>();
    shadow.playerBlobShadowProjectorRootTransform = &GameObject::Create("BlobShadow", shadow.gameObject()).transform();
    shadow.playerPositionTransform = racer.charRigidContainer;
}

// The aids of the player's flight and dive: the predicted landing spot with its path line, the
// pool's target rings and the first races' guidance towards the pool.
void BuildLandingAids() {
    auto& indicator =
        GameObject::Create("LandingPositionIndicatorManager").AddComponent<LandingPositionIndicatorManager>();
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

template <class View>
View& AddView(std::string_view name, GameObject& parent) {
    GameObject& object = UiObject(name, &parent);
    object.AddComponent<engine::ui::Canvas>();
    object.AddComponent<engine::ui::CanvasGroup>();
    return object.AddComponent<View>();
}

// A bar that fills over time, as the revive countdown uses.
ProgressBarView& AddBar(std::string_view name, GameObject& parent) {
    auto& bar = AddView<ProgressBarView>(name, parent);
    bar.fillBar = &UiObject("Fill", &bar.gameObject()).AddComponent<engine::ui::Image>();
    return bar;
}

}  // namespace

RaceSetup RaceSetup::Load() { return Trevant::Common::Utils::LoadDataFile<RaceSetup>("RaceSetup", DataFile); }

void RegisterTemplates(engine::World& world) {
    const RaceSetup setup = RaceSetup::Load();
    // One builder for every bot: the sensor layout and the packaged tree are read here once.
    const auto smart = std::make_shared<const SmartBotBuilder>(SmartBotSensorLayout::Load());
    for (const char* name : {"SmartBot", "SmartBotSliding", "SmartBotV4", "SmartBotV4Sliding"})
        if (!world.templates().Find(name))
            world.templates().Register(name, [setup, smart](GameObject& root) { BuildBot(root, setup, *smart); });
}

void BuildRaceScreens(GameObject& uiRoot) {
    const RaceSetup setup = RaceSetup::Load();
    auto& preRun = AddView<PreRunScreen>("PreRunScreen", uiRoot);
    preRun.countDownText = &Label("CountDown", preRun.gameObject());
    auto& inGame = AddView<InGameScreen>("InGameScreen", uiRoot);
    // The edge arrow towards the pool in the first races; wired before its creation hook.
    GameObject& guidance = UiObject("GuidanceArrow", &inGame.gameObject());
    guidance.SetActive(false);
    auto& arrow = guidance.AddComponent<GuidanceArrow>();
    GameObject& arrowImage = UiObject("Arrow", &guidance);
    arrowImage.AddComponent<engine::ui::Image>();
    arrow._arrowObject = &arrowImage;
    const RaceSetup::GuidanceArrow& look = setup.guidanceArrow;
    arrow.margins = ScreenMargins{look.top, look.bottom, look.left, look.right};
    arrow.rotationOffset = look.rotationOffset;
    guidance.SetActive(true);
    AddView<Trevant::Features::CupRoulette::CupRouletteScreen>("CupRouletteScreen", uiRoot);

    auto& revive = AddView<ReviveScreen>("ReviveScreen", uiRoot);
    revive.reviveCountDown = &AddBar("CountDown", revive.gameObject());

    AddView<WorldwideLeaderboardScreen>("WorldwideLeaderboardScreen", uiRoot);

    auto& levelEnd = AddView<LevelEndScreen>("LevelEndScreen", uiRoot);
    GameObject& panel = levelEnd.gameObject();
    levelEnd.totalRewardObject = &UiObject("TotalReward", &panel);
    levelEnd.totalRewardAmount = &Label("Amount", *levelEnd.totalRewardObject);
    levelEnd.scoreInfoObject = &UiObject("ScoreInfo", &panel);
    levelEnd.scoreInfoLabelText = &Label("Label", *levelEnd.scoreInfoObject);
    levelEnd.scoreInfoAmountParentObject = &UiObject("AmountParent", levelEnd.scoreInfoObject.get());
    levelEnd.scoreInfoAmountText = &Label("Amount", *levelEnd.scoreInfoAmountParentObject);
}

void BuildRace(engine::World& world) {
    (void)world;
    const RaceSetup setup = RaceSetup::Load();

    GameObject::Create("CurrencyManager").AddComponent<CurrencyManager>();
    // The ad gate finds its ads-free period component on its own object.
    GameObject& adsObject = GameObject::Create("AdsController");
    adsObject.AddComponent<AdsFreePeriodManager>();
    adsObject.AddComponent<AdsController>();
    GameObject::Create("PlayerProfileGenerator").AddComponent<PlayerProfileGenerator>().LoadDesignerData();

    auto& cups = GameObject::Create("CupManager").AddComponent<CupManager>();
    for (const RaceSetup::Cup& cup : setup.cups) cups.cups.emplace_back(CupSettings{cup.name, cup.worldId, cup.levels});
    // The analytics' default context reads the selected items; the card catalogue and its
    // selection come with the card collection.
    if (!Trevant::Features::Cards::CardManager::Instance())
        GameObject::Create("CardManager").AddComponent<Trevant::Features::Cards::CardManager>();
    GameObject::Create("CupRouletteManager").AddComponent<Trevant::Features::CupRoulette::CupRouletteManager>();
    GameObject::Create("EliminationRaceManager").AddComponent<Trevant::Features::EliminationRace::EliminationRaceManager>();

    auto& race = GameObject::Create("RaceManager").AddComponent<RaceManager>();
    race.defaultSceneLength = setup.sceneLength;
    race.defaultBotsNumber = setup.jurassicBots;
    GameObject::Create("ScoreManager").AddComponent<ScoreManager>();
    GameObject::Create("VictoryScreenReworkManager").AddComponent<VictoryScreenReworkManager>();
    GameObject::Create("LevelEndManager").AddComponent<LevelEndManager>();
    GameObject::Create("FreeReviveManager").AddComponent<FreeReviveManager>();
    GameObject::Create("GemReviveManager").AddComponent<GemReviveManager>();
    GameObject::Create("TouchManager").AddComponent<Managers::TouchManager>();
    GameObject::Create("CharsIteractionManager").AddComponent<CharsIteractionManager>();

    GameObject& floor = GameObject::Create("GameOverFloor");
    floor.SetTag(Controller::CharRigidController::GameOverTag);
    floor.transform().SetPosition(engine::Vector3(0.0f, setup.gameOverFloorHeight, 0.0f));
    auto& floorTrigger = floor.AddComponent<engine::physics::BoxCollider>();
    floorTrigger.SetSize(engine::Vector3(setup.gameOverFloorSize, 1.0f, setup.gameOverFloorSize));
    floorTrigger.SetIsTrigger(true);

    auto& generator = GameObject::Create("SceneManager").AddComponent<Marquel::SceneManager>();
    GameObject::Create("Environment3DOptimizer").AddComponent<Environment3DOptimizer>();
    GameObject& levelObject = GameObject::Create("LevelManager");
    levelObject.SetActive(false);  // the default generator is wired before the creation hook
    levelObject.AddComponent<LevelManager>().DefaultLevelGenerator = &generator;
    levelObject.SetActive(true);

    auto& bots = GameObject::Create("BotManager").AddComponent<BotManager>();
    BotsConfiguration::Load(bots.smartBotsConfiguration, bots.smartBotsV4Configuration);
    BuildPlayer(setup, SmartBotSensorLayout::Load().ApplyLayers());
    BuildLandingAids();

    const RubberBandingSettings banding = RubberBandingSettings::Load();
    GameObject::Create("SmartBotRubberBanding").AddComponent<SmartBotRubberBanding>().Apply(banding);
    GameObject::Create("RubberBandingManager").AddComponent<RubberBandingManager>().Apply(banding);

    auto& haptics = GameObject::Create("HapticManager").AddComponent<Haptic::HapticManager>();
    haptics._hapticsSettings = Haptic::HapticsSettings::Load();

    auto& game = GameObject::Create("GameManager").AddComponent<GameManager>();
    game._hapticManager = &haptics;

    // The debug switches; they change nothing until one is set.
    GameObject& debug = GameObject::Create("CheatsMenu");
    debug.AddComponent<UACustomizationManager>();
    debug.AddComponent<CheatsMenu>();
}

}  // namespace RaceAssembly
