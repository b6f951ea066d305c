#include "ui/loading/LoadingView.h"

#include <memory>

#include "ui/UIManager.h"
#include "ui/transitions/UILoadingTransition.h"

namespace Trevant::Common::View {

using UISystem::UIManager;
using UISystem::Transitions::UILoadingTransitionParams;

LoadingView* LoadingView::Instance() {
    UIManager* manager = UIManager::Instance();
    return manager ? manager->GetPopup<LoadingView>() : nullptr;
}

void LoadingView::Show(Action loadingCallback, Condition loadingFinishedCondition, bool inTransition,
                       bool outTransition) {
    LoadingView* view = Instance();
    if (!view) {
        // The lookup has logged the missing cover; the work still happens, uncovered.
        if (loadingCallback) loadingCallback();
        return;
    }
    view->ShowCover(std::move(loadingCallback), std::move(loadingFinishedCondition), inTransition, outTransition);
}

void LoadingView::ShowCover(Action loadingCallback, Condition loadingFinishedCondition, bool inTransition,
                            bool outTransition) {
    if (_loadingCallback && loadingCallback) {
        _loadingCallback = [first = std::move(_loadingCallback), second = std::move(loadingCallback)] {
            first();
            second();
        };
    } else if (loadingCallback) {
        _loadingCallback = std::move(loadingCallback);
    }
    _loadingFinishedCondition = std::move(loadingFinishedCondition);
    _inTransition = inTransition;
    _outTransition = outTransition;
    Open(true, std::make_shared<UILoadingTransitionParams>(_transition.get(), _inTransition, _outTransition));
}

void LoadingView::OnOpened() {
    UIPopup::OnOpened();
    if (_loadingCallback) {
        Action action = std::move(_loadingCallback);
        _loadingCallback = nullptr;
        action();
    }
    if (!_loadingFinishedCondition) {
        Hide();
        return;
    }
    // On the manager's object: the wait must not stop when something deactivates the cover.
    engine::Component* host = UIManager::Instance();
    if (!host) host = this;
    if (_wait) host->StopRoutine(_wait);
    _wait = host->StartRoutine(WaitForCondition());
}

engine::Routine LoadingView::WaitForCondition() {
    // The routine runs on another host and may outlive the cover. The condition stored at each
    // frame is the one tested.
    const engine::Ref<LoadingView> view = this;
    // A named wait: the compiler mishandles a temporary wait holding a capturing lambda.
    const engine::WaitUntil finished(
        [view] { return !view || !view->_loadingFinishedCondition || view->_loadingFinishedCondition(); });
    co_await finished;
    if (!view) co_return;
    view->_wait = {};
    view->Hide();
}

void LoadingView::Hide() {
    Close(true, std::make_shared<UILoadingTransitionParams>(_transition.get(), _inTransition, _outTransition));
}

}  // namespace Trevant::Common::View
