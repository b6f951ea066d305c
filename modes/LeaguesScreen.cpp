/*
 * Connects the ladder screen's buttons to the tower scene and ties the scene's showing to the
 * screen's opening and closing. Open asks LeaguesManager for the plain scene or the first-visit
 * tour, and Close hides the scene and then runs the visit's finish callback. In between, Update
 * polls the scene's camera to choose which arrow to show, and the scene calls back to lock or
 * unlock the way out.
 */
#include "modes/LeaguesScreen.h"

#include <utility>

#include "core/features/FeatureManager.h"
#include "modes/LeaguesManager.h"
#include "modes/LeaguesSceneView.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "racers/camera/CameraController.h"
#include "screens/MainMenuScreen.h"
#include "ui/camera/Camera3dToUIManager.h"
#include "ui/loading/LoadingView.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::Leagues {

namespace {

// Null without a manager, so callers check the result each time.
LeaguesSceneView* Scene() {
    const LeaguesManager* leagues = LeaguesManager::Instance();
    return leagues ? leagues->SceneView() : nullptr;
}

void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    // Update calls this every frame, so the object is touched only when its state really changes.
    if (engine::ui::Button* b = button.get(); b && b->gameObject().activeSelf() != shown) b->gameObject().SetActive(shown);
}

}  // namespace

void LeaguesScreen::Start() {
    UIScreen::Start();
    // The subscriptions are stored in members, which ties them to this screen, whose pointer the
    // handlers capture.
    if (auto* button = _backButton.get()) _backClick = button->onClick.Subscribe([this] { Callback_OnBackButtonClicked(); });
    if (auto* button = _backgroundButton.get())
        _backgroundClick = button->onClick.Subscribe([this] { Callback_OnBackButtonClicked(); });
    if (auto* button = _upButton.get()) _upClick = button->onClick.Subscribe([this] { Callback_OnUpButtonClicked(); });
    if (auto* button = _downButton.get())
        _downClick = button->onClick.Subscribe([this] { Callback_OnDownButtonClicked(); });
}

// The up button points to the player's progress above the camera, the down button below it.
void LeaguesScreen::Update() {
    const LeaguesSceneView* scene = Scene();
    // With no scene the status is 0, the same as being on the progress, and both arrows are
    // hidden.
    const int status = scene ? scene->GetCameraFocusStatus() : 0;
    SetShown(_upButton, status == -1);
    SetShown(_downButton, status == 1);
}

void LeaguesScreen::Callback_OnUpButtonClicked() {
    if (LeaguesSceneView* scene = Scene()) scene->ReFocusCamera(false);
}

void LeaguesScreen::Callback_OnDownButtonClicked() {
    if (LeaguesSceneView* scene = Scene()) scene->ReFocusCamera(false);
}

void LeaguesScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    // Clears what an earlier visit left behind, so SetCloseCallback has to be called after Open; a
    // callback set before it is lost.
    _onCloseCallback = nullptr;
    if (auto* camera = CameraController::Instance()) camera->SetCameraActive(true);
    if (auto* projection = Camera3dToUIManager::Instance()) projection->StopProjection();
    LeaguesManager* leagues = LeaguesManager::Instance();
    if (!leagues) return;
    // Pending steps win over the tour: a first-time player who has some gets the plain scene.
    if (leagues->IsFirstTimeUserExperienceComplete() || leagues->IsPendingCompletedSteps())
        leagues->ShowScene();
    else
        leagues->ShowFirstTimeUserExperience();
}

void LeaguesScreen::Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Close(useTransition, transitionParams);
    if (auto* camera = CameraController::Instance()) camera->SetCameraActive(true);
    if (LeaguesManager* leagues = LeaguesManager::Instance()) {
        leagues->UpdateState(false);
        leagues->HideScene();
    }
    // The member is emptied before the call, so a callback that opens or closes this screen again
    // cannot run a second time.
    if (auto callback = std::exchange(_onCloseCallback, nullptr)) callback();
}

void LeaguesScreen::ToggleBackButtonInteractibility(bool state) {
    if (auto* button = _backButton.get()) button->SetInteractable(state);
    if (auto* button = _backgroundButton.get()) {
        const bool faster = FeatureManager::Configuration().Leagues.Config().FasterAnimation;
        // The full-screen button exists only with the faster animations; otherwise it stays
        // inactive even when the state is true.
        button->gameObject().SetActive(state && faster);
        button->SetInteractable(state);
    }
}

void LeaguesScreen::Callback_OnBackButtonClicked() {
    // One way out per tap: the cover is already on its way.
    ToggleBackButtonInteractibility(false);
    // The tab changes inside the loading view's callback, which captures nothing and so does not
    // rely on this screen.
    Trevant::Common::View::LoadingView::Show(
        [] {
            if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
        },
        nullptr, true, true);
}

}  // namespace Trevant::Features::Leagues
