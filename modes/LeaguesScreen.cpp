#include "modes/LeaguesScreen.h"

#include <utility>

#include "core/features/FeatureManager.h"
#include "modes/LeaguesManager.h"
#include "modes/LeaguesSceneView.h"
#include "platform/ui/Button.h"
#include "screens/MainMenuScreen.h"
#include "ui/loading/LoadingView.h"
#include "ui/navigation/NavigationBar.h"

namespace Trevant::Features::Leagues {

void LeaguesScreen::Start() {
    UIScreen::Start();
    if (auto* button = _backButton.get()) _backClick = button->onClick.Subscribe([this] { Callback_OnBackButtonClicked(); });
}

void LeaguesScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    _onCloseCallback = nullptr;
    LeaguesManager* leagues = LeaguesManager::Instance();
    if (!leagues) return;
    if (leagues->IsFirstTimeUserExperienceComplete() || leagues->IsPendingCompletedSteps())
        leagues->ShowScene();
    else
        leagues->ShowFirstTimeUserExperience();
}

void LeaguesScreen::Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Close(useTransition, transitionParams);
    if (LeaguesManager* leagues = LeaguesManager::Instance()) {
        leagues->UpdateState(false);
        leagues->HideScene();
    }
    if (auto callback = std::exchange(_onCloseCallback, nullptr)) callback();
}

void LeaguesScreen::ToggleBackButtonInteractibility(bool state) {
    if (auto* button = _backButton.get()) button->SetInteractable(state);
}

void LeaguesScreen::Callback_OnBackButtonClicked() {
    // One way out per tap: the cover is already on its way.
    ToggleBackButtonInteractibility(false);
    Trevant::Common::View::LoadingView::Show(
        [] {
            if (auto* bar = Trevant::UISystem::Navigation::NavigationBar::Instance()) bar->OpenTab<MainMenuScreen>();
        },
        nullptr, true, true);
}

}  // namespace Trevant::Features::Leagues
