#pragma once

#include <functional>

#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "ui/views/UIScreen.h"

namespace engine::ui {
class Button;
}

namespace Trevant::Features::Leagues {

// The league ladder screen. Its close callback is the finish of the visit that opened it.
class LeaguesScreen : public Trevant::UISystem::UIScreen {
public:
    engine::Ref<engine::ui::Button> _backButton;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<LeaguesScreen>(); }
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

    void SetCloseCallback(std::function<void()> onCloseCallback) { _onCloseCallback = std::move(onCloseCallback); }
    // Hands the finish over to whoever reopens the screen later (a reward pack), so that it runs
    // once, when the visit really ends.
    std::function<void()> TakeCloseCallback() { return std::exchange(_onCloseCallback, nullptr); }
    void ToggleBackButtonInteractibility(bool state);
    // Back to the main menu's tab.
    void Callback_OnBackButtonClicked();

protected:
    void Start() override;

private:
    std::function<void()> _onCloseCallback;
    engine::Subscription _backClick;
};

}  // namespace Trevant::Features::Leagues
