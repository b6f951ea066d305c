/*
 * Stages the end of a round at the finish as a chain of two routines. Show(int) resets the spots
 * and starts the first routine, which fills the spots and waits; that one starts the second, which
 * sinks the racers below the target, moves the camera and brings up the score and buttons. The
 * handle _sequence follows whichever routine is current, so StopSequence can cut the chain at
 * either stage. The finish order must already be frozen in EliminationRaceManager when Show(int)
 * is called.
 */
#include "modes/EliminationRaceEnvironmentManager.h"

#include <algorithm>

#include "modes/EliminationRaceManager.h"
#include "modes/EliminationRacePlayerSpot.h"
#include "modes/EliminationRaceScreen.h"
#include "modes/PlayerAvatarView.h"
#include "modes/SharksManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/UIManager.h"

namespace Trevant::Features::EliminationRace {

namespace {

EliminationRaceScreen* RoundScreen() {
    auto* ui = Trevant::UISystem::UIManager::Instance();
    return ui ? ui->GetScreen<EliminationRaceScreen>() : nullptr;
}

void UpdateRemaining(int count, int target) {
    if (EliminationRaceScreen* screen = RoundScreen()) screen->UpdateRemainCount(count, target);
}

}  // namespace

void EliminationRaceEnvironmentManager::Start() {
    if (!eliminationRaceManager) eliminationRaceManager = EliminationRaceManager::Instance();
    if (const engine::Transform* container = cameraContainer.get()) cameraOriginalPosition = container->position();
    _started = true;
}

bool EliminationRaceEnvironmentManager::IsShowing() const {
    const engine::GameObject* root = content.get();
    return root && root->activeSelf();
}

EliminationRacePlayerSpot* EliminationRaceEnvironmentManager::Spot(int index) const {
    if (index < 0 || index >= SpotCount()) return nullptr;
    return eliminationRacePlayerSpots[static_cast<std::size_t>(index)].get();
}

// Picks the component that runs the routines: the UI manager when there is one, else this
// component. StopSequence asks Host again, so it must give the same answer there as when the
// routine was started.
engine::Component& EliminationRaceEnvironmentManager::Host() {
    Trevant::UISystem::UIManager* ui = Trevant::UISystem::UIManager::Instance();
    return ui ? static_cast<engine::Component&>(*ui) : *this;
}

void EliminationRaceEnvironmentManager::StopSequence() {
    if (_sequence.IsRunning()) Host().StopRoutine(_sequence);
}

void EliminationRaceEnvironmentManager::Show(int mainPlayerPosition) {
    // Start stores the camera's resting position, and ClearAllSpots below moves the camera to it.
    // Without this call a Show that comes before Start would send the camera to the zero default.
    if (!_started) Start();
    StopSequence();
    ClearAllSpots();
    if (engine::GameObject* root = content.get()) root->SetActive(true);
    if (SharksManager* sharks = sharksManager.get()) sharks->ShowAllSharks();
    _sequence = Host().StartRoutine(WaitForQualificationEnd(mainPlayerPosition));
}

void EliminationRaceEnvironmentManager::Hide() {
    // A sequence cut short (the way out taken early) must not go on sinking cleared spots.
    StopSequence();
    if (engine::GameObject* root = content.get()) root->SetActive(false);
    ClearAllSpots();
}

void EliminationRaceEnvironmentManager::ClearAllSpots() {
    for (const auto& spot : eliminationRacePlayerSpots)
        if (EliminationRacePlayerSpot* s = spot.get()) s->Reset();
    if (engine::Transform* container = cameraContainer.get()) {
        // The zoom tween is killed first; if it were still running it would pull the container
        // away from the restored position.
        engine::tween::Kill(*container);
        container->SetPosition(cameraOriginalPosition);
    }
}

void EliminationRaceEnvironmentManager::Show(int spotIndex, const std::shared_ptr<PlayerProfile>& playerProfile,
                                             bool isMainPlayer, bool isQualified, bool PlaySoundAndHaptic) {
    if (EliminationRacePlayerSpot* spot = Spot(spotIndex)) spot->Show(playerProfile, isMainPlayer, isQualified, PlaySoundAndHaptic);
}

engine::Routine EliminationRaceEnvironmentManager::WaitForQualificationEnd(int mainPlayerPosition) {
    const engine::Ref<EliminationRaceEnvironmentManager> self(this);
    const EliminationRaceManager* rounds = eliminationRaceManager ? eliminationRaceManager.get() : EliminationRaceManager::Instance();
    const int target = rounds ? rounds->QualificationTarget() : 0;
    std::vector<std::shared_ptr<PlayerProfile>> players;
    // Takes a copy of the finish order, because the sequence lasts over several waits and
    // ResetPerLevel empties the manager's own list in between when the round is left.
    if (rounds) players = rounds->GetAllPlayers();
    const int count = static_cast<int>(players.size());
    UpdateRemaining(count, target);
    // The counter above starts from the full field, while the scenery is limited to the spots
    // there are: 12 racers on 10 spots show "12" but fill indexes 0 to 9.
    const int shown = std::min(count, SpotCount());
    // ShowFloatie activates the spots in a first pass, and the characters and names follow in a
    // second. The pop sound and haptic are asked for at index 0 alone, so they play once and not
    // once per racer.
    for (int i = 0; i < shown; ++i)
        if (EliminationRacePlayerSpot* spot = Spot(i)) spot->ShowFloatie(i, i < target);
    for (int i = 0; i < shown; ++i)
        Show(i, players[static_cast<std::size_t>(i)], i == mainPlayerPosition, i < target, i == 0);
    co_await engine::WaitForSeconds(2.0f * fakeWaitForQualificationDuration);
    // The component may be gone after the wait, so it is reached through self from here on.
    // Storing the new handle over the finished one keeps StopSequence working on the second stage.
    if (EliminationRaceEnvironmentManager* environment = self.get())
        environment->_sequence =
            environment->Host().StartRoutine(environment->DoEliminationSequence(std::move(players), target, mainPlayerPosition));
}

engine::Routine EliminationRaceEnvironmentManager::DoEliminationSequence(std::vector<std::shared_ptr<PlayerProfile>> players,
                                                                         int target, int mainPlayerPosition) {
    const engine::Ref<EliminationRaceEnvironmentManager> self(this);
    // Racers past the last spot are not shown, so the run-down starts at the last shown spot.
    int i = std::min(static_cast<int>(players.size()) - 1, SpotCount() - 1);
    // Sinks spots from the back until the first target places are left. With 8 racers, 8 spots and
    // a target of 4, i runs 7, 6, 5, 4. Index i is also the number of racers ahead of it, so the
    // counter shows 7, 6, 5, 4 and ends on the target. When the field is no larger than the target
    // the loop does not run.
    while (i > target - 1) {
        co_await engine::WaitForSeconds(eliminationDuration);
        EliminationRaceEnvironmentManager* environment = self.get();
        if (!environment) co_return;
        if (EliminationRacePlayerSpot* spot = environment->Spot(i)) spot->Hide(nullptr);
        UpdateRemaining(i, target);
        --i;
    }
    co_await engine::WaitForSeconds(2.0f * eliminationDuration);
    if (!self) co_return;
    // Runs after the zoom, or at once when there is none. It holds self and not a raw pointer,
    // since the tween can complete long after this routine has ended.
    auto done = [self] {
        if (EliminationRaceScreen* screen = RoundScreen()) screen->ShowScoreAndButtons(true);
        if (EliminationRaceEnvironmentManager* environment = self.get()) environment->PlayQualifiedCharactersAnimation();
    };
    if (mainPlayerPosition >= 0 && mainPlayerPosition < target) {
        co_await engine::WaitForSeconds(WaitBeforeZoom);
        EliminationRaceEnvironmentManager* environment = self.get();
        if (!environment) co_return;
        const EliminationRacePlayerSpot* spot = environment->Spot(mainPlayerPosition);
        environment->DoCameraZoomIn(spot ? spot->GetCameraPosTransform() : nullptr, done);
    } else {
        // No target means no camera move, so done is called straight away. There is no wait since
        // the last check of self, so the member can be called directly.
        DoCameraZoomIn(nullptr, done);
    }
}

void EliminationRaceEnvironmentManager::DoCameraZoomIn(engine::Transform* target, std::function<void()> callback) {
    HideNames();
    if (SharksManager* sharks = sharksManager.get()) sharks->HideAllSharks();
    engine::Transform* container = cameraContainer.get();
    // Names and sharks are already on their way out at this point, with or without a zoom. Calling
    // back here keeps the score and buttons coming when there is nothing to move or nowhere to go.
    if (!target || !container) {
        if (callback) callback();
        return;
    }
    engine::tween::Move(*container, target->position(), ZoomDuration)
        .SetEase(engine::tween::Ease::OutSine)
        .OnComplete(std::move(callback));
}

void EliminationRaceEnvironmentManager::HideNames() {
    for (const auto& spot : eliminationRacePlayerSpots)
        if (EliminationRacePlayerSpot* s = spot.get()) s->HideName();
}

// Gives the qualified racers mixed poses: about a third cheer, a third stay neutral and the rest
// have their animator disabled. Reset clears IsQualified, so spots without a racer in this round
// are skipped.
void EliminationRaceEnvironmentManager::PlayQualifiedCharactersAnimation() {
    static constexpr float Delays[] = {0.1f, 0.25f, 0.5f, 0.75f, 0.9f};
    for (const auto& spot : eliminationRacePlayerSpots) {
        EliminationRacePlayerSpot* s = spot.get();
        if (!s || !s->IsQualified) continue;
        const double r = _poses.NextDouble();
        // Drawn before the pose is chosen, so a qualified spot takes two draws whatever the
        // result. For example r = 0.5 with index 2 plays Neutral with a delay of 0.5.
        const float delay = Delays[_poses.Next(static_cast<int>(std::size(Delays)))];
        if (r < 0.33)
            s->PlayAnimation(Leagues::AvatarAnimations::Cheering, delay);
        else if (r < 0.66)
            s->PlayAnimation(Leagues::AvatarAnimations::Neutral, delay);
        else
            s->DisableAnimator();
    }
}

}  // namespace Trevant::Features::EliminationRace
