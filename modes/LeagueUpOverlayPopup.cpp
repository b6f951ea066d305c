#include "modes/LeagueUpOverlayPopup.h"

#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Trevant::Features::Leagues {

namespace {
// When the continue button and the background tap take over, after the badge and texts are in.
constexpr float ButtonsRevealSeconds = 2.25f;
}  // namespace

void LeagueUpOverlayPopup::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIPopup::Open(useTransition, transitionParams);
    const bool faster = FeatureManager::Configuration().Leagues.Config().FasterAnimation;
    if (_continueButton) _continueButton->SetActive(faster);
    if (_backgroundButton) _backgroundButton->SetInteractable(faster);
    StartRoutine(RevealButtons());
}

engine::Routine LeagueUpOverlayPopup::RevealButtons() {
    co_await engine::WaitForSeconds(ButtonsRevealSeconds);
    if (_continueButton) _continueButton->SetActive(true);
    if (_backgroundButton) _backgroundButton->SetInteractable(true);
}

void LeagueUpOverlayPopup::SetLeague(const LeaguesRankData& rankData) {
    _rankId = rankData.RankId;
    if (_leagueIconImage) _leagueIconImage->SetSprite(rankData.IconSprite());
    if (_rankTitle) _rankTitle->SetText(rankData.RankName);
}

}  // namespace Trevant::Features::Leagues
