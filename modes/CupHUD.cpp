/*
 * Draws the current cup of CupManager and follows its events while enabled. Initialize and SetCup
 * remake the whole display, while UpdateCup only restyles the dots already made; both then place
 * the reward and pick the active or completed look. The ForceSet methods change the look alone and
 * leave the stored progress untouched, so the next regular update can overwrite them.
 */
#include "modes/CupHUD.h"

#include "collection/chests/ChestManager.h"
#include "core/features/FeatureManager.h"
#include "events/JurassicRaceManager.h"
#include "modes/CupManager.h"
#include "modes/CupProgressView.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

void CupHUD::Start() {
    Initialize();
    if (engine::ui::Image* reward = _reward.get())
        reward->SetSprite(FeatureManager::Configuration().ClashChestsConfig.Config().IsEnabled ? _newPackSprite
                                                                                               : _oldPackSprite);
}

void CupHUD::OnEnable() {
    if (const auto* jurassic = Trevant::Features::JurassicRace::JurassicRaceManager::Instance();
        jurassic && jurassic->IsPlaying()) {
        gameObject().SetActive(false);
        return;
    }
    CupManager* cups = CupManager::Instance();
    if (!cups) return;
    // The events report only later changes, so the present cup is drawn here; otherwise the HUD
    // would keep what it showed before it was disabled.
    Initialize();
    cups->OnInitialized.Add(this, &CupHUD::Initialize);
    cups->OnCupChanged.Add(this, &CupHUD::OnCupChanged);
    // Another cup can have another number of races, so this handler remakes the row, while
    // OnCupChanged keeps the dots.
    cups->OnCupUnlocked.Add(this, &CupHUD::OnCupUnlocked);
}

void CupHUD::OnDisable() {
    CupManager* cups = CupManager::Instance();
    if (!cups) return;
    cups->OnInitialized.Remove(this, &CupHUD::Initialize);
    cups->OnCupChanged.Remove(this, &CupHUD::OnCupChanged);
    cups->OnCupUnlocked.Remove(this, &CupHUD::OnCupUnlocked);
}

void CupHUD::Initialize() {
    if (const CupManager* cups = CupManager::Instance())
        if (const CupData* cup = cups->CurrentCup()) SetCup(*cup);
}

void CupHUD::SetCup(const CupData& cup) {
    if (engine::ui::TextLabel* name = _cupName.get())
        name->SetText(FeatureManager::Configuration().CupRoulette ? cup.GetNameWithoutIteration() : cup.GetName());
    if (CupProgressView* row = _progressView.get()) row->Initialize(cup.IsUnlocked(), cup.Settings.levels, cup.GetProgress());
    UpdateRewardPosition();
    UpdateState(cup);
}

void CupHUD::UpdateCup(const CupData& cup) {
    if (CupProgressView* row = _progressView.get())
        row->UpdateProgress(cup.IsUnlocked(), cup.Settings.levels, cup.GetProgress());
    UpdateRewardPosition();
    UpdateState(cup);
}

void CupHUD::UpdateState(const CupData& cup) {
    // With the chest slots on, the chest waiting at the end of the row shows only while a slot can take it.
    if (const ChestManager* chests = ChestManager::Instance(); chests && chests->IsEnabled())
        if (engine::ui::Image* reward = _reward.get()) reward->gameObject().SetActive(chests->AreFreeSlots());
    SetLook(cup.IsCompleted());
}

void CupHUD::UpdateRewardPosition() {
    CupProgressView* row = _progressView.get();
    engine::ui::Image* reward = _reward.get();
    // The position is read two frames later, from the row SetCup has remade by then. A last dot at
    // (300, 50, 0) puts the reward at (340, 60, 0).
    if (row && reward) row->PlaceAfterLastDot(reward->transform(), 2, engine::Vector3(RewardOffsetX, RewardOffsetY, 0.0f));
}

void CupHUD::ForceSetCompletedState() {
    SetLook(true);
    engine::GameObject* completed = _completedState.get();
    if (!completed) return;
    engine::Transform& t = completed->transform();
    engine::tween::Kill(t);
    // Multiplying by the time scale keeps the punch at a quarter of a real second: at time scale 2
    // it lasts 0.5 scaled seconds.
    engine::tween::PunchScale(t, engine::Vector3(0.15f), 0.25f * engine::Time::timeScale(), 10, 1.0f)
        .SetEase(engine::tween::Ease::OutSine);
}

int CupHUD::CurrentProgress() {
    const CupManager* cups = CupManager::Instance();
    const CupData* cup = cups ? cups->CurrentCup() : nullptr;
    return cup ? cup->GetProgress() : 0;
}

void CupHUD::ForceSetCurrentDotToCompleted() {
    // Progress counts from 1 and dots from 0, so progress 3 marks dot 2. Once the progress has
    // advanced, this would mark the next race's dot.
    if (CupProgressView* row = _progressView.get()) row->SetCompletedDot(CurrentProgress() - 1, true);
}

void CupHUD::ForceSetCurrentDotToFailed() {
    // DotStateFor never returns Failed, so this look lasts only until the row is next updated or
    // remade.
    if (CupProgressView* row = _progressView.get()) row->SetFailedDot(CurrentProgress() - 1, true);
}

void CupHUD::SetLook(bool completed) {
    if (engine::GameObject* done = _completedState.get()) done->SetActive(completed);
    if (engine::GameObject* active = _activeState.get()) active->SetActive(!completed);
}
