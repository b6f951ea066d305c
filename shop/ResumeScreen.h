#pragma once

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "ui/views/UIScreen.h"

namespace engine::ui {
class TextLabel;
}

// After the mid-race ad break: counts "3", "2", "1", "GO!" with the game paused, then the race
// goes on under its HUD.
class ResumeScreen : public Trevant::UISystem::UIScreen {
public:
    static constexpr bool Duplicable = false;
    // With the start-boost feature on, the steps keep the start countdown's pace.
    static constexpr float StartBoostTotalTime = 3.0f;
    static constexpr float StartBoostStepTime = 0.75f;

    engine::Ref<engine::GameObject> countDownBg;
    engine::Ref<engine::ui::TextLabel> countDownText;
    float countDownTotalTime = 3.0f;
    float countDownStepTime = 0.75f;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<ResumeScreen>(); }
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

private:
    static engine::Routine CountDownRoutine(engine::Ref<ResumeScreen> screen);
    void FadeBackground(float alpha, bool deactivateAfter);
};
