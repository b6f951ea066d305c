#pragma once

#include "modes/LeaguesConfiguration.h"
#include "platform/runtime/Ref.h"
#include "ui/views/UIPopup.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::Leagues {

// Announces a new league during the leagues screen's climb. Its buttons close it.
class LeagueUpOverlayPopup : public Trevant::UISystem::UIPopup {
public:
    engine::Ref<engine::ui::Image> _leagueIconImage;
    engine::Ref<engine::ui::TextLabel> _rankTitle;
    engine::Ref<engine::ui::Image> _raysImage;
    engine::Ref<engine::GameObject> _continueButton;
    engine::Ref<engine::ui::Button> _backgroundButton;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<LeagueUpOverlayPopup>(); }
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

    void SetLeague(const LeaguesRankData& rankData);
    const std::string& ShownRankId() const { return _rankId; }

private:
    engine::Routine RevealButtons();
    std::string _rankId;
};

}  // namespace Trevant::Features::Leagues
