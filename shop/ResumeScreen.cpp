/*
 * Runs the countdown that leads back into the race. Open sets the step length and starts a static
 * routine, which stops game time, shows one word per step, then restores time and opens
 * InGameScreen. The routine holds the screen through a Ref and looks it up again for each word, so
 * losing the screen costs the visuals but not the return to the race.
 */
#include "shop/ResumeScreen.h"

#include "core/features/FeatureManager.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "screens/CountdownStep.h"
#include "screens/InGameScreen.h"
#include "ui/UIManager.h"

void ResumeScreen::Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) {
    UIScreen::Open(useTransition, transitionParams);
    if (engine::ui::CanvasGroup* group = CanvasGroup()) group->SetAlpha(1.0f);
    if (engine::GameObject* bg = countDownBg.get()) bg->SetActive(true);
    if (static_cast<bool>(FeatureManager::Configuration().StartBoost)) {
        countDownTotalTime = StartBoostTotalTime;
        countDownStepTime = StartBoostStepTime;
    } else {
        // Four words share the total, so each gets a quarter: 3.0 s gives steps of 0.75 s.
        countDownStepTime = countDownTotalTime * 0.25f;
    }
    // Started on the UIManager rather than on this screen, as the routine is meant to outlast it.
    if (auto* ui = Trevant::UISystem::UIManager::Instance())
        ui->StartRoutine(CountDownRoutine(engine::Ref<ResumeScreen>(this)));
}

void ResumeScreen::FadeBackground(float alpha, bool deactivateAfter) {
    engine::GameObject* bg = countDownBg.get();
    auto* image = bg ? bg->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) return;
    auto fade = engine::ui::TweenFade(*image, alpha, countDownStepTime).SetUpdate(true);
    if (deactivateAfter)
        fade.OnComplete([object = engine::Ref<engine::GameObject>(bg)] {
            if (engine::GameObject* live = object.get()) live->SetActive(false);
        });
}

engine::Routine ResumeScreen::CountDownRoutine(engine::Ref<ResumeScreen> screen) {
    const ResumeScreen* first = screen.get();
    // Read once up front, so the pace holds even if the screen goes away midway.
    const float step = first ? first->countDownStepTime : StartBoostStepTime;
    engine::Time::SetTimeScale(0.0f);
    if (ResumeScreen* self = screen.get()) {
        self->FadeBackground(1.0f, false);
        if (engine::GameObject* bg = self->countDownBg.get()) bg->SetActive(true);
    }
    // The race countdown's own word ends it. A screen gone meanwhile still lets the race go on.
    for (const char* word : {"3", "2", "1", "GO!"}) {
        // "GO!" is the one word starting with G; its step also fades the background out, over the
        // same length of time.
        const bool last = word[0] == 'G';
        ResumeScreen* self = screen.get();
        if (self && last) self->FadeBackground(0.0f, true);
        ShowCountdownStep(self ? self->countDownText.get() : nullptr, word, last, step, true);
        // The time scale is 0 here, so a wait in scaled time would never end.
        co_await engine::WaitForSecondsRealtime(step);
    }
    engine::Time::SetTimeScale(1.0f);
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenScreen<InGameScreen>();
}
