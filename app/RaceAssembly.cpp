#include "app/RaceAssembly.h"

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
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/SkinnedMeshRenderer.h"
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
#include "race/ScoreManager.h"
#include "racers/BotCharController.h"
#include "racers/CharRigidController.h"
#include "racers/CharRigidSettings.h"
#include "racers/CharVisualController.h"
#include "racers/CharsIteractionManager.h"
#include "racers/PathFollower.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/TouchManager.h"
#include "screens/InGameScreen.h"
#include "screens/LevelEndManager.h"
#include "screens/LevelEndScreen.h"
#include "screens/PreRunScreen.h"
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

void BuildBot(GameObject& root, const RaceSetup& setup) {
    // Parts first: the racer's hooks run once it is wired.
    root.SetActive(false);
    auto& racer = root.AddComponent<Controller::BotCharController>();
    BuildRacerParts(root, racer, setup.botFollowSpeed, setup.bodyRadius);
    auto& driver = root.AddComponent<BotController>();
    driver.characterController = &racer;
    racer.botController = &driver;
    root.SetActive(true);
}

void BuildPlayer(const RaceSetup& setup) {
    GameObject& glueObject = GameObject::Create("PlayerController");
    auto& glue = glueObject.AddComponent<PlayerController>();
    GameObject& racerObject = GameObject::Create("Player", glueObject);
    racerObject.SetActive(false);
    auto& racer = racerObject.AddComponent<Controller::PlayerCharController>();
    BuildRacerParts(racerObject, racer, setup.playerFollowSpeed, setup.bodyRadius);
    racerObject.SetActive(true);
    racer.InitCharacter();
    glue.characterController = &racer;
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

engine::ui::TextLabel& Label(std::string_view name, GameObject& parent) {
    return UiObject(name, &parent).AddComponent<engine::ui::TextLabel>();
}

}  // namespace

RaceSetup RaceSetup::Load() { return Trevant::Common::Utils::LoadDataFile<RaceSetup>("RaceSetup", DataFile); }

void RegisterTemplates(engine::World& world) {
    const RaceSetup setup = RaceSetup::Load();
    for (const char* name : {"SmartBot", "SmartBotSliding"})
        if (!world.templates().Find(name))
            world.templates().Register(name, [setup](GameObject& root) { BuildBot(root, setup); });
}

void BuildRaceScreens(GameObject& uiRoot) {
    auto& preRun = AddView<PreRunScreen>("PreRunScreen", uiRoot);
    preRun.countDownText = &Label("CountDown", preRun.gameObject());
    AddView<InGameScreen>("InGameScreen", uiRoot);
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
    GameObject::Create("AdsController").AddComponent<AdsController>();
    GameObject::Create("PlayerProfileGenerator").AddComponent<PlayerProfileGenerator>().LoadDesignerData();

    auto& cups = GameObject::Create("CupManager").AddComponent<CupManager>();
    for (const RaceSetup::Cup& cup : setup.cups) cups.cups.emplace_back(CupSettings{cup.name, cup.worldId, cup.levels});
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

    auto& generator = GameObject::Create("SceneManager").AddComponent<Marquel::SceneManager>();
    GameObject::Create("Environment3DOptimizer").AddComponent<Environment3DOptimizer>();
    GameObject& levelObject = GameObject::Create("LevelManager");
    levelObject.SetActive(false);  // the default generator is wired before the creation hook
    levelObject.AddComponent<LevelManager>().DefaultLevelGenerator = &generator;
    levelObject.SetActive(true);

    auto& bots = GameObject::Create("BotManager").AddComponent<BotManager>();
    BotsConfiguration::Load(bots.smartBotsConfiguration, bots.smartBotsV4Configuration);
    BuildPlayer(setup);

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
