#pragma once

#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/views/UIPopup.h"

// The popup that introduces skip-its and gives the free ones, once.
class SkipItsIntroPopup : public Trevant::UISystem::UIPopup {
public:
    static constexpr float CLOSE_DELAY_IN_SECONDS = 1.5f;

    engine::Ref<engine::ui::Button> getFreeSkipItButton;
    // Shows the "x" parameter of the texts: how many skip-its the gift holds.
    engine::Ref<engine::ui::TextLabel> freeQuantityText;
    engine::Ref<engine::GameObject> fxConfettiTopObject;
    engine::Ref<engine::GameObject> fxConfettiBotObject;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<SkipItsIntroPopup>(); }
    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void Collect();
    bool HasCollected() const { return hasCollected; }

protected:
    void Awake() override;

private:
    void Bind();

    bool hasCollected = false;
    engine::PerInstance<engine::Subscription> _click;
};
