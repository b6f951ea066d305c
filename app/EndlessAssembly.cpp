/*
 * Builds the objects of endless mode and stores pointers to them in the screens, the chaser and
 * the managers that use them. The screen half gives three screens a HUD of their own and fills the
 * leaderboard screen, binding its buttons to that screen's handlers. The mode half loads the
 * designer data, registers builders for the ground plane and the chaser, and then creates the
 * manager. It finds the floor and the level manager by lookup, so both must exist before it runs;
 * if one is absent, its link is skipped.
 */
#include "app/EndlessAssembly.h"

#include "app/LeaderboardAssembly.h"
#include "app/UiViews.h"
#include "modes/EndlessLeaderboardScreen.h"
#include "modes/EndlessModeHUD.h"
#include "modes/Leaderboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "screens/InGameScreen.h"
#include "screens/ReviveScreen.h"
#include "ui/UiBuilding.h"

#include "course/CourseFloor.h"
#include "course/LevelManager.h"
#include "modes/EndlessModeManager.h"
#include "modes/endless/EndlessModeConfiguration.h"
#include "modes/endless/PlayerChaser.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/spline/SplineFollower.h"
#include "racers/CharRigidController.h"
#include "racers/PathFollower.h"

namespace EndlessAssembly {

namespace {

using engine::GameObject;
using Trevant::Features::EndlessMode::EndlessModeData;
using Trevant::Features::EndlessMode::EndlessModeManager;
using Trevant::Features::EndlessMode::PlayerChaser;
using Trevant::Features::EndlessMode::EndlessLeaderboardScreen;
using Trevant::UISystem::Building::UiObject;
using AppUi::Hidden;
using AppUi::Label;

// The screen receives the click, while `parent` only places the button. Pass the screen's object
// or one of its descendants as parent, because the subscription relies on the button not outliving
// the screen.
engine::ui::Button& Button(const char* name, GameObject& parent, EndlessLeaderboardScreen& screen,
                           void (EndlessLeaderboardScreen::*handler)()) {
    auto& button = AppUi::ButtonObject(name, parent);
    // The buttons are children of the screen and die with it.
    button.onClick.Add(&screen, handler);
    return button;
}

// The running distance, the best and the new-best badge (hidden until a best is beaten).
EndlessModeHUD& BuildHud(GameObject& parent) {
    GameObject& object = UiObject("EndlessModeHUD", &parent);
    auto& hud = object.AddComponent<EndlessModeHUD>();
    hud._currentScoreText = &Label("CurrentScore", object);
    hud._bestScoreText = &Label("BestScore", object);
    hud._newHighScoreText = &Label("NewHighScore", object);
    hud._newHighScoreText->gameObject().SetActive(false);
    // Each HUD starts inactive. The copies on the race and revive screens are left that way here,
    // and only the leaderboard's is switched on by its builder.
    object.SetActive(false);
    return hud;
}

void BuildLeaderboardScreen(GameObject& uiRoot) {
    auto& screen = AppUi::AddView<EndlessLeaderboardScreen>("EndlessLeaderboardScreen", uiRoot);
    GameObject& object = screen.gameObject();
    screen.endlessLeaderboard = &LeaderboardAssembly::BuildBoard(object, "ENDLESS");
    EndlessModeHUD& hud = BuildHud(object);
    // Undoes the inactive start from BuildHud, so this HUD shows whenever its screen does.
    hud.gameObject().SetActive(true);
    screen.endlessModeHUD = &hud;
    screen.highScoreText = &Hidden("HighScore", object);
    screen.yourScoreText = &Hidden("YourScore", object);
    screen.topConfettiFxObject = &Hidden("TopConfettiFx", object);
    screen.rayEffect = &Hidden("RayEffect", object);
    // The back button leaves like the leave button.
    screen.backButton = &Button("BackButton", object, screen, &EndlessLeaderboardScreen::Callback_OnLeaveEndlessModeButtonClicked);
    GameObject& continueButtons = Hidden("ContinueButtons", object);
    screen.continueButtons = &continueButtons;
    // Play again and leave share one parent, so toggling ContinueButtons shows or hides the pair
    // together.
    Button("PlayAgainButton", continueButtons, screen, &EndlessLeaderboardScreen::Callback_OnPlayAgainButtonClicked);
    Button("LeaveButton", continueButtons, screen, &EndlessLeaderboardScreen::Callback_OnLeaveEndlessModeButtonClicked);
    // Placed directly under the screen rather than in ContinueButtons, so the offer can be shown
    // or hidden independently of the other two.
    auto& doubleReward =
        Button("DoubleRewardButton", object, screen, &EndlessLeaderboardScreen::Callback_OnDoubleRewardButtonClicked);
    doubleReward.gameObject().SetActive(false);
    screen.doubleRewardButton = &doubleReward;
    screen.doubleRewardAmount = &Label("Amount", doubleReward.gameObject());
    GameObject& total = Hidden("TotalReward", object);
    screen.totalRewardObject = &total;
    screen.totalRewardAmount = &Label("Amount", total);
    GameObject& info = Hidden("ScoreInfo", object);
    screen.scoreInfoRectTransform = info.GetComponent<engine::ui::RectTransform>();
    screen.scoreInfoLabelText = &Label("Label", info);
    // The amount has a parent of its own, so it can be switched without touching the label beside
    // it.
    screen.scoreInfoAmountParentObject = &UiObject("AmountParent", &info);
    screen.scoreInfoAmountText = &Label("Amount", *screen.scoreInfoAmountParentObject);
}

// The chaser's reach: the sphere that smashes obstacles and the one that catches the player.
constexpr float SmashRadius = 2.0f;
// Half of SmashRadius: with both spheres centred on the view, an obstacle straight ahead is
// touched at 2 units, while the player is caught only at 1.
constexpr float HitRadius = 1.0f;

// A trigger reports overlaps without pushing anything, so the chaser passes through what it
// touches.
engine::physics::SphereCollider& Trigger(GameObject& object, float radius) {
    auto& sphere = object.AddComponent<engine::physics::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(true);
    return sphere;
}

// The floor that follows the player below the course: a "gameOver" trigger.
void BuildGroundPlane(GameObject& root, float size) {
    // The tag sits on the same object as the collider, so whatever touches the box can read it
    // from there.
    root.SetTag(Controller::CharRigidController::GameOverTag);
    auto& box = root.AddComponent<engine::physics::BoxCollider>();
    // The size is the full width, not the reach: a value of 200 extends 100 units to each side of
    // the centre and stays 1 unit thick.
    box.SetSize(engine::Vector3(size, 1.0f, size));
    box.SetIsTrigger(true);
}

// The chaser rides its own follower; its view carries the animator, the smashing sphere and the
// hit sphere, whose "gameOverObject" tag ends the player's run on contact. The body on the root
// hands the view's contacts to the chaser.
void BuildChaser(GameObject& root) {
    auto& chaser = root.AddComponent<PlayerChaser>();
    auto& body = root.AddComponent<engine::physics::Rigidbody>();
    // Kinematic, so forces and collisions don't move the chaser; its position comes from code.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    GameObject& followerObject = GameObject::Create("Follower", root);
    followerObject.AddComponent<engine::spline::SplineFollower>();
    chaser.pathFollower = &followerObject.AddComponent<PathFollower>();
    GameObject& view = GameObject::Create("View", root);
    chaser.view = &view;
    chaser.animator = &view.AddComponent<engine::anim::Animator>();
    Trigger(view, SmashRadius);
    // The hit sphere needs its own object because a tag covers a whole object. Tagging the view
    // instead would put the game-over tag on the larger smashing sphere too, and the run would end
    // at 2 units instead of 1.
    GameObject& hit = GameObject::Create("Hit", view);
    hit.SetTag(Controller::CharRigidController::GameOverObjectTag);
    chaser.hitCollider = &Trigger(hit, HitRadius);
}

}  // namespace

void BuildEndlessScreens(GameObject& uiRoot, InGameScreen& inGame, ReviveScreen& revive) {
    inGame.endlessModeHUD = &BuildHud(inGame.gameObject());
    revive.endlessModeHUD = &BuildHud(revive.gameObject());
    BuildLeaderboardScreen(uiRoot);
}

void BuildEndlessMode() {
    const EndlessModeData data = EndlessModeData::Load();
    engine::TemplateRegistry& registry = engine::TemplateRegistry::Current();
    // Copied out so that the lambda captures a plain float by value. The builder can run long
    // after this function returns, when `data` no longer exists, so it must not refer to it.
    const float size = data.groundPlaneSize;
    // Registered under the names the designer file gives them.
    if (!data.GroundPlane.empty())
        registry.Register(data.GroundPlane, [size](GameObject& root) { BuildGroundPlane(root, size); });
    // An empty name in the data means no template is registered for that object, and the rest of
    // the mode is still built.
    if (!data.chaser.empty()) registry.Register(data.chaser, [](GameObject& root) { BuildChaser(root); });

    auto& endless = GameObject::Create("EndlessModeManager").AddComponent<EndlessModeManager>();
    endless.Apply(data);
    if (GameObject* floor = GameObject::Find("GameOverFloor")) endless.gameOverFloor = floor->GetComponent<CourseFloor>();
    // Assigned last, so the level manager receives a generator that already has its data and, if
    // one was found, its floor.
    if (auto* level = LevelManager::Instance()) level->EndlessModeGenerator = &endless;
}

}  // namespace EndlessAssembly
