/*
 * Shows how many racers have qualified against the round's target. Each OnQualifiedUpdate event
 * goes to UpdateView, which writes the texts and, when the record's hide switch is on, opens a
 * closed popup and starts the timer that calls Hide. The main menu event sets the count back to 0.
 * Showing and updating happen only in the normal level mode, while Hide works in any.
 */
#include "modes/QualificationPopUp.h"

#include <string>

#include "core/EventBus.h"
#include "course/LevelManager.h"
#include "modes/EliminationRaceManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "screens/HudRecords.h"
#include "screens/TranslatedText.h"

using Trevant::Features::EliminationRace::EliminationRaceManager;

namespace {

bool NormalMode() { return LevelManager::Instance() && LevelManager::CurrentMode() == LevelMode::Normal; }

void SetText(const engine::Ref<engine::ui::TextLabel>& label, const std::string& text) {
    if (engine::ui::TextLabel* l = label.get()) l->SetText(text);
}

}  // namespace

std::string QualificationPopUp::Title(int target) {
    const EliminationRaceManager* rounds = EliminationRaceManager::Instance();
    if (rounds && rounds->IsLastRace())
        return target == 1 ? TranslatedText("WINNER", EliminationRaceManager::winnertext)
                           : TranslatedText("WINNERS", EliminationRaceManager::winnerstext);
    return TranslatedText("QUALIFIED", EliminationRaceManager::qualifiedtext);
}

void QualificationPopUp::Start() {
    if (isInitialized) return;
    UIView::Start();
    Init();
}

void QualificationPopUp::Init() {
    if (isInitialized) return;
    isInitialized = true;
    SetParams();
    _qualifiedUpdate.value = EliminationRaceManager::OnQualifiedUpdate->Subscribe([this](int value) { UpdateView(value); });
    _mainMenu.value = EventBus::OnMainMenu->Subscribe([this] { ResetView(); });
}

void QualificationPopUp::SetParams() {
    uISidePopUpTransitionParams = std::make_shared<Trevant::UISystem::Transitions::UISidePopUpTransitionParams>(
        inPosition.get(), outPosition.get());
}

void QualificationPopUp::Show() {
    if (!NormalMode()) return;
    if (!uISidePopUpTransitionParams || !uISidePopUpTransitionParams->InPosition) SetParams();
    // Set before ResetView, which calls UpdateView(0): with the hide switch on, that would find a
    // closed popup and call Show again without end.
    isShowing = true;
    ResetView();
    Open(true, uISidePopUpTransitionParams);
}

void QualificationPopUp::Hide() {
    // A pending timer would otherwise close the popup a second time, or cut short a later Show.
    if (hideSequence.value.IsActive()) hideSequence.value.Kill(false);
    isShowing = false;
    Close(true, uISidePopUpTransitionParams);
}

void QualificationPopUp::ResetView() {
    if (NormalMode()) UpdateView(0);
}

void QualificationPopUp::RestartHideSequence() {
    if (hideSequence.value.IsActive()) hideSequence.value.Kill(false);
    const engine::Ref<QualificationPopUp> self(this);
    hideSequence.value = engine::tween::Sequence::Create();
    hideSequence.value.AppendInterval(HudUiRecord().KillAndQualifyWidgetsHideDelay).AppendCallback([self] {
        if (QualificationPopUp* popUp = self.get()) popUp->Hide();
    });
    // Bound to this component and not to its transform, whose tweens UpdateView kills right after
    // restarting the timer.
    hideSequence.value.SetTarget(*this);
}

void QualificationPopUp::UpdateView(int value) {
    if (!NormalMode()) return;
    // Every count while it shows keeps it in for the whole delay again.
    if (hideSequence.value.IsActive()) RestartHideSequence();
    // Show writes a count of 0 on its way; the real value replaces it further down.
    if (!isShowing && HudUiRecord().HideKillAndQualifyWidgets) {
        Show();
        RestartHideSequence();
    }
    // A tween still running on the transform would move the popup off the position set next.
    engine::tween::Kill(transform());
    if (const engine::ui::RectTransform* in = inPosition.get()) transform().SetPosition(in->transform().position());
    if (CanvasGroup()) CanvasGroup()->SetAlpha(1.0f);
    const EliminationRaceManager* rounds = EliminationRaceManager::Instance();
    const int target = rounds ? rounds->QualificationTarget() : 0;
    SetText(qualifiedCountText, std::to_string(value));
    SetText(totalPlayersCountText, "/" + std::to_string(target));
    if (engine::ui::TextLabel* count = qualifiedCountText.get()) {
        engine::Transform& t = count->transform();
        // Ends the last punch and restores the scale first, so quick counts do not start from an
        // enlarged label and grow step by step. A count of 0 is a reset and gets no punch.
        engine::tween::Kill(t);
        t.SetLocalScale(engine::Vector3(1.0f));
        if (value > 0) engine::tween::PunchScale(t, engine::Vector3(0.25f), 0.05f, 10, 1.0f);
    }
    SetText(qualifiedText, Title(target));
}
