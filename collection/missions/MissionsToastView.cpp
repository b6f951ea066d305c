/*
 * Displays one completed mission as a toast. Show fills the widgets, moves the toast in and starts
 * a timed routine on the toast manager; the routine switches the widgets to their completed look,
 * and at its end the toast moves out and the caller's callback runs.
 */
#include "collection/missions/MissionsToastView.h"

#include "collection/missions/MissionsData.h"
#include "collection/missions/MissionsToastManager.h"
#include "core/audio/SoundEffect.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/UiBuilding.h"

namespace Trevant::Features::Missions {

namespace {

// In, the stay, out: the top pop-up's half-second legs around the stay.
constexpr float kLegSeconds = 0.5f;

// At the default stay of 1.5 s and a time scale of 1 the toast lasts 0.5 + 1.5 + 0.5 = 2.5 s, and
// the completed look appears after the first 0.5 s.
engine::Routine ToastRoutine(engine::Ref<MissionsToastView> view, float stay, std::function<void()> callback) {
    co_await engine::WaitForSeconds(kLegSeconds);
    if (view && view->_fillBar) view->_fillBar->SetFillAmount(1.0f);
    if (view && view->_completeIcon) view->_completeIcon->SetActive(true);
    if (view && view->_icon) view->_icon->SetAlpha(0.5f);
    co_await engine::WaitForSeconds(stay + kLegSeconds);
    // Runs even when the view is gone, so the manager's queue can move on.
    if (callback) callback();
}

}  // namespace

void MissionsToastView::Start() {
    UIView::Start();
    MoveTo(_outPosition);
}

void MissionsToastView::MoveTo(engine::Vector2 position) {
    if (auto* rect = gameObject().GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(position);
}

void MissionsToastView::SetBackGroundVisibility(float alpha) {
    if (engine::ui::Image* background = _topGrayBackGround.get()) background->SetAlpha(alpha);
}

void MissionsToastView::UpdateView(MissionsData& mission) {
    if (engine::ui::TextLabel* title = _titleText.get()) title->SetText(mission.GetName());
    // The goal stands on both sides, as in 10/10, because the queued copy's own progress need not
    // match it.
    const std::string goal = std::to_string(mission.GetGoal());
    if (engine::ui::TextLabel* progress = _progressText.get()) progress->SetText(goal + "/" + goal);
    if (engine::ui::Image* icon = _icon.get()) {
        icon->SetSprite(Trevant::UISystem::Building::NamedSprite(mission.Settings().Icon));
        icon->SetAlpha(1.0f);
    }
    // Undoes what ToastRoutine left behind, since the same widgets serve every toast.
    if (engine::ui::Image* fill = _fillBar.get()) fill->SetFillAmount(0.0f);
    if (engine::GameObject* complete = _completeIcon.get()) complete->SetActive(false);
}

void MissionsToastView::Show(MissionsData& mission, std::function<void()> callback) {
    UpdateView(mission);
    MoveTo(_inPosition);
    showing = true;
    if (SoundEffect* sound = SoundEffect::Instance()) sound->PlayMissionComplete();
    engine::Ref<MissionsToastView> self = this;
    auto gone = [self, callback = std::move(callback)] {
        // Moving out and clearing the flag must come before the callback: the callback may call
        // Show for the next mission straight away, and the other order would push that new toast
        // off screen.
        if (self) {
            self->MoveTo(self->_outPosition);
            self->showing = false;
        }
        if (callback) callback();
    };
    // The toast manager hosts the wait: the toast's own object may be switched off meanwhile.
    if (MissionsToastManager* host = MissionsToastManager::Instance())
        host->StartRoutine(ToastRoutine(this, _showDuration * engine::Time::timeScale(), std::move(gone)));
    else
        gone();
}

}  // namespace Trevant::Features::Missions
