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
    engine::Ref<engine::ui::Button> _upButton;
    engine::Ref<engine::ui::Button> _downButton;
    // Tap anywhere to leave, with the faster animations only.
    engine::Ref<engine::ui::Button> _backgroundButton;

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
    // Both glide the camera back to the player's progress.
    void Callback_OnUpButtonClicked();
    void Callback_OnDownButtonClicked();

protected:
    void Start() override;
    void Update() override;

private:
    std::function<void()> _onCloseCallback;
    engine::Subscription _backClick;
    engine::Subscription _upClick;
    engine::Subscription _downClick;
    engine::Subscription _backgroundClick;
};

}  // namespace Trevant::Features::Leagues
