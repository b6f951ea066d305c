/*
 * Plays the popup's timed reveal and tints it for a league. Open first hides the animated parts,
 * then builds one tween sequence whose callbacks switch them back on at fixed times. SetLeague is
 * separate from that timeline: it fills the badge and the rays and remembers the rank id.
 */
#include "modes/LeagueUpOverlayPopup.h"

#include "cards/CardViewActions.h"
#include "core/features/FeatureManager.h"
#include "modes/LeaguesRankView.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Trevant::Features::Leagues {

using Cards::ViewParts::SetActive;

namespace {

// Activation comes first because Open leaves the confetti objects inactive; Clear drops particles
// remaining from an earlier burst before Play starts a new one.
void Burst(const engine::Ref<engine::render::ParticleSystem>& confetti) {
    engine::render::ParticleSystem* particles = confetti.get();
    if (!particles) return;
    particles->gameObject().SetActive(true);
    particles->Clear();
    particles->Play();
}

// Shown and scaled from nothing, out-back.
void Reveal(const engine::Ref<engine::GameObject>& object, float duration) {
    engine::GameObject* o = object.get();
    if (!o) return;
    o->SetActive(true);
    // The zero scale must be set before the tween is created, as the tween grows from the current
    // scale to 1.
    o->transform().SetLocalScale(engine::Vector3(0.0f));
    engine::tween::Scale(o->transform(), 1.0f, duration).SetEase(engine::tween::Ease::OutBack);
}

}  // namespace

void LeagueUpOverlayPopup::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIPopup::Open(useTransition, transitionParams);
    const bool faster = FeatureManager::Configuration().Leagues.Config().FasterAnimation;
    if (_confettiTop) _confettiTop->gameObject().SetActive(false);
    if (_confettiBottom) _confettiBottom->gameObject().SetActive(false);
    SetActive(_leagueIcon, false);
    SetActive(_title, false);
    SetActive(_description, false);
    // With FasterAnimation both ways out work at once; otherwise they stay off until the callback
    // at 2.25 s.
    SetActive(_continueButton, faster);
    if (_backgroundButton) _backgroundButton->SetInteractable(faster);

    // A reopened popup drops its earlier sequence here, so leftover callbacks cannot show parts
    // that were just hidden.
    _sequence.Kill();
    const engine::Ref<LeagueUpOverlayPopup> self(this);
    // Wraps a captureless step in a callback that looks the popup up again when it fires, so a
    // step does nothing once the popup is gone.
    const auto at = [self](void (*step)(LeagueUpOverlayPopup&)) {
        return [self, step] {
            if (LeagueUpOverlayPopup* popup = self.get()) step(*popup);
        };
    };
    // The icon grows from 0.75 to 1.25 s, exactly when the title starts; the title is done at 1.5
    // s and the description runs from 1.75 to 2.0 s.
    _sequence = engine::tween::Sequence::Create();
    _sequence.InsertCallback(0.5f, at([](LeagueUpOverlayPopup& p) { Burst(p._confettiTop); }))
        .InsertCallback(0.75f, at([](LeagueUpOverlayPopup& p) {
            Burst(p._confettiBottom);
            Reveal(p._leagueIcon, 0.5f);
        }))
        .InsertCallback(1.25f, at([](LeagueUpOverlayPopup& p) { Reveal(p._title, 0.25f); }))
        .InsertCallback(1.75f, at([](LeagueUpOverlayPopup& p) { Reveal(p._description, 0.25f); }))
        .InsertCallback(2.25f, at([](LeagueUpOverlayPopup& p) {
            SetActive(p._continueButton, true);
            if (p._backgroundButton) p._backgroundButton->SetInteractable(true);
        }))
        .SetTarget(*this);
}

void LeagueUpOverlayPopup::SetLeague(const LeaguesRankData& rankData) {
    _rankId = rankData.RankId;
    if (LeaguesRankView* badge = _leaguesRankView.get()) badge->SetData(rankData, true, false);
    if (engine::ui::Image* rays = _raysImage.get()) {
        engine::Color color = LeaguesRankView::RankColor(rankData);
        // The rays are always half transparent, whatever alpha the rank's colour carries.
        color.a = 0.5f;
        rays->SetColor(color);
    }
}

}  // namespace Trevant::Features::Leagues
