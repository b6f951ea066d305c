#include "events/JurassicRaceButtonView.h"

#include <string>

#include "core/EventBus.h"
#include "core/time/DateTimeUtility.h"
#include "core/time/RealDateTime.h"
#include "events/EventsPageManager.h"
#include "events/JurassicRaceManager.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "screens/MainMenuScreen.h"
#include "ui/UIManager.h"

namespace Trevant::Features::JurassicRace {

using Trevant::UISystem::UIManager;

void JurassicRaceButtonView::Start() {
    EventBus::OnMainMenu->Add(this, &JurassicRaceButtonView::UpdateView);
    _listening = true;
    if (engine::Transform* icon = _icon.get()) animation.Play(*icon, icon->localEulerAngles());
}

void JurassicRaceButtonView::OnDestroy() {
    StopCountDown();
    if (_listening) EventBus::OnMainMenu->Remove(this, &JurassicRaceButtonView::UpdateView);
}

JurassicRaceManager* JurassicRaceButtonView::Manager() const {
    return _jurassicRaceManager ? _jurassicRaceManager.get() : JurassicRaceManager::Instance();
}

void JurassicRaceButtonView::Show() {
    if (isEventEnded || EventsPageManager::IsEnabled()) return;
    if (!isInitialized) {
        if (const JurassicRaceManager* manager = Manager())
            endDate = manager->JurassicRaceKDSettings().GetEventActiveEndDate();
        if (UIManager* ui = UIManager::Instance())
            _countDown.value = ui->StartRoutine(CountDownRoutine(engine::Ref<JurassicRaceButtonView>(this)));
        isInitialized = true;
    }
    gameObject().SetActive(true);
    UpdateView();
}

void JurassicRaceButtonView::StopCountDown() {
    if (!_countDown.value.IsRunning()) return;
    if (UIManager* ui = UIManager::Instance()) ui->StopRoutine(_countDown.value);
}

engine::Routine JurassicRaceButtonView::CountDownRoutine(engine::Ref<JurassicRaceButtonView> button) {
    while (JurassicRaceButtonView* self = button.get()) {
        const engine::system::TimeSpan remaining = self->endDate - RealDateTime::LocalNow();
        if (remaining.TotalSeconds() > 0.0) {
            if (engine::ui::TextLabel* label = self->_countDownText.get())
                label->SetText(DateTimeUtility::FormatTimeRemaining(remaining, true));
        } else if (!self->isEventEnded) {
            self->SetTimesUp();
        }
        co_await engine::WaitForSecondsRealtime(1.0f);
    }
}

void JurassicRaceButtonView::SetTimesUp() {
    const UIManager* ui = UIManager::Instance();
    if (!ui || !dynamic_cast<const MainMenuScreen*>(ui->CurrentScreen())) return;
    isEventEnded = true;
    JurassicRaceManager* manager = Manager();
    if (!manager) return;
    if (engine::ui::TextLabel* label = _countDownText.get()) label->SetText(manager->TimesUpText());
    manager->SetTimesUp();
}

void JurassicRaceButtonView::UpdateView() {
    const JurassicRaceManager* manager = Manager();
    if (!manager) return;
    const int progress = manager->GetPlayerProgress(0);
    const int requirement = manager->JurassicRaceKDSettings().GetRaceWinRequirement();
    if (engine::ui::TextLabel* label = _progressText.get())
        label->SetText(std::to_string(progress) + "/" + std::to_string(requirement));
    if (engine::ui::Image* fill = _progressFillBar.get())
        fill->SetFillAmount(requirement > 0 ? static_cast<float>(progress) / static_cast<float>(requirement) : 0.0f);
}

void JurassicRaceButtonView::Hide() {
    StopCountDown();
    gameObject().SetActive(false);
    isEventEnded = true;
}

void JurassicRaceButtonView::ResetForNewEvent() {
    StopCountDown();
    isEventEnded = false;
    isInitialized = false;
}

void JurassicRaceButtonView::Callback_OnButtonClicked() {
    if (JurassicRaceManager* manager = Manager()) manager->ShowScreen(0.0f);
}

}  // namespace Trevant::Features::JurassicRace
