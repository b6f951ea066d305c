#pragma once

#include <string>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "ui/views/UIPopup.h"

namespace engine::ui {
class Button;
class InputField;
class RectTransform;
}  // namespace engine::ui
namespace Game {
class SettingsToggle;
}  // namespace Game

// The settings popup of the main menu: sound, music, vibration and notification switches, the
// player's nickname, the privacy settings and the community link. The switches and the name are
// stored.
class SettingsPopup : public Trevant::UISystem::UIPopup {
public:
    engine::Ref<engine::ui::Button> gdprButton;
    engine::Ref<engine::ui::Button> communityButton;
    engine::Ref<Game::SettingsToggle> soundToggle;
    engine::Ref<Game::SettingsToggle> musicToggle;
    engine::Ref<Game::SettingsToggle> vibrationToggle;
    engine::Ref<Game::SettingsToggle> notificationToggle;
    engine::Ref<engine::ui::RectTransform> title;
    engine::Ref<engine::ui::RectTransform> layout;
    engine::Ref<engine::ui::RectTransform> playerProfile;
    engine::Ref<engine::ui::InputField> inputField;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<SettingsPopup>(); }
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

    void OnGDPRButtonClick();
    void OnCommunityButtonClick();
    // An empty name stores the default one and shows it again.
    void OnInputFieldEndEdit(const std::string& playerName);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FillName();

    engine::PerInstance<engine::Subscription> _gdprClick;
    engine::PerInstance<engine::Subscription> _communityClick;
    engine::PerInstance<engine::Subscription> _endEdit;
};
