#pragma once

#include "modes/LeaguesConfiguration.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "ui/views/UIPopup.h"

namespace engine {
class GameObject;
}
namespace engine::render {
class ParticleSystem;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Trevant::Features::Leagues {

class LeaguesRankView;

// Announces a new league during the leagues screen's climb: confetti, then the badge, the title and
// the description pop in one after the other. Its buttons close it.
class LeagueUpOverlayPopup : public Trevant::UISystem::UIPopup {
public:
    engine::Ref<LeaguesRankView> _leaguesRankView;
    engine::Ref<engine::ui::Image> _raysImage;
    engine::Ref<engine::render::ParticleSystem> _confettiTop;
    engine::Ref<engine::render::ParticleSystem> _confettiBottom;
    engine::Ref<engine::GameObject> _leagueIcon;
    engine::Ref<engine::GameObject> _title;
    engine::Ref<engine::GameObject> _description;
    engine::Ref<engine::GameObject> _continueButton;
    engine::Ref<engine::ui::Button> _backgroundButton;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<LeagueUpOverlayPopup>(); }
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

    // The badge shines, without its 3D model; the rays take the league's colour.
    void SetLeague(const LeaguesRankData& rankData);
    const std::string& ShownRankId() const { return _rankId; }

private:
    std::string _rankId;
    engine::tween::Sequence _sequence;
};

}  // namespace Trevant::Features::Leagues
