/*
 * Shows the player's kills, refreshed by the kill event and set to zero by the start button event.
 * It either stays open or, when the remote record hides the widgets, appears on a kill and hides
 * itself after a delay. Init must run before Show or Hide, as it builds the transition they pass
 * on.
 */
#include "screens/KillCountPopUp.h"

#include <string>

#include "modes/EliminationRaceManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TextLabel.h"
#include "racers/CharController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "screens/HudRecords.h"

using Trevant::Features::EliminationRace::EliminationRaceManager;

void KillCountPopUp::Start() {
    // With the widgets hidden nothing is set up here; InGameScreen::Open calls Init instead.
    if (HudUiRecord().HideKillAndQualifyWidgets) return;
    UIView::Start();
    Init();
    if (!isEliminationRaceEnabled) Open(true, uISidePopUpTransitionParams);
}

void KillCountPopUp::Init() {
    uISidePopUpTransitionParams = std::make_shared<Trevant::UISystem::Transitions::UISidePopUpTransitionParams>(
        inPosition.get(), outPosition.get());
    // One handler each, however often Init runs; they go with the pop-up.
    _startButton.value = EventBus::OnStartButton->Subscribe([this] { ResetCount(); });
    _playerKill.value =
        EventBus::OnPlayerKill->Subscribe([this](int count, EventBus::Racer racer) { UpdateKillCount(count, racer); });
}

void KillCountPopUp::Show() {
    isShowing = true;
    const auto* rounds = EliminationRaceManager::Instance();
    if (rounds && rounds->IsEnabled()) Open(true, uISidePopUpTransitionParams);
}

void KillCountPopUp::Hide() {
    isShowing = false;
    Close(true, uISidePopUpTransitionParams);
}

void KillCountPopUp::ResetCount() {
    if (engine::ui::TextLabel* text = killCountText.get()) text->SetText("0");
}

// The event only triggers the refresh; the number is read from the player's racer, or is 0 without
// one.
void KillCountPopUp::UpdateKillCount(int count, EventBus::Racer racer) {
    (void)count;
    (void)racer;
    const UI::UIRemoteConfig& record = HudUiRecord();
    // Only a kill that finds the counter not showing starts the timer, so further kills update the
    // number without extending the delay.
    if (!isShowing && record.HideKillAndQualifyWidgets && !EmojiOn()) {
        Show();
        // The callback holds a reference and checks it, since the pop-up may be gone when the
        // delay ends.
        const engine::Ref<KillCountPopUp> self(this);
        _hideSequence.value = engine::tween::Sequence::Create();
        _hideSequence.value.AppendInterval(record.KillAndQualifyWidgetsHideDelay).AppendCallback([self] {
            if (KillCountPopUp* popUp = self.get()) popUp->Hide();
        });
        _hideSequence.value.SetTarget(*this);
    }
    engine::ui::TextLabel* text = killCountText.get();
    if (!text) return;
    const auto* player = PlayerController::Instance();
    const Controller::CharController* racer_ = player ? player->characterController.get() : nullptr;
    text->SetText(std::to_string(racer_ ? racer_->KilledAmount() : 0));
    engine::Transform& t = text->transform();
    // Kills in quick succession each punch from scale 1, not from where the last punch stood.
    engine::tween::Kill(t);
    t.SetLocalScale(engine::Vector3(1.0f));
    engine::tween::PunchScale(t, engine::Vector3(0.25f, 0.25f, 0.0f), 0.35f, 10, 1.0f)
        .SetEase(engine::tween::Ease::OutElastic)
        .SetDelay(PunchDelay);
}
