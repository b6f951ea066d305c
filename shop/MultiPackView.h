#pragma once

#include <string>

#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/animation/UIShakingAnimation.h"

// Base of the shop's multi-item offer tiles: a buy button, a title, the store price and the
// original price; the view buys `_id` and is `busy` from its purchase celebration until it has
// handed out everything (a busy view refuses to hide).
class MultiPackView : public engine::Component {
public:
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::RectTransform> windowTransform;
    engine::Ref<engine::ui::RectTransform> focusTransform;
    engine::Ref<engine::GameObject> titleContainer;
    engine::Ref<engine::ui::TextLabel> titleText;
    engine::Ref<engine::ui::TextLabel> priceText;
    engine::Ref<engine::ui::TextLabel> originalPriceText;
    engine::Ref<engine::render::ParticleSystem> confettis_FX;
    engine::Ref<Trevant::Common::Animation::UIShakingAnimation> discountShake;
    engine::tween::Ease moveEase = engine::tween::Ease::InOutSine;
    engine::tween::Ease scaleEase = engine::tween::Ease::OutQuad;
    float moveDuration = 0.5f;
    float scaleDuration = 0.4f;
    float rewardsDelay = 0.4f;
    std::string _id;
    bool busy = false;

    virtual void Show() = 0;
    virtual void Hide(float delay) = 0;
    virtual void DoBuySequence() = 0;
    virtual void DoIdleSequence() = 0;
    virtual void TryBuy() = 0;

    std::string Title() const {
        const engine::ui::TextLabel* label = titleText.get();
        return label ? label->text() : std::string();
    }
    void ToggleTitleContainer(bool state) {
        if (engine::GameObject* container = titleContainer.get()) container->SetActive(state);
    }

    // Bobs and sways `rect` by `moveValue` and `rotationValue`, back and forth for ever.
    void DoIdleAnimation(engine::Transform& rect, float moveValue, float rotationValue, float duration, float delay);

protected:
    // Unless busy: ends the shop's busy signal and deactivates the view after `delay` seconds of
    // unscaled time.
    void HideView(float delay);
    // The discount badge pops in to `shown`, then pulses to `pulse` times it, shaking between.
    void HighlightBadge(engine::GameObject& badge, engine::Vector3 shown, float pulse);
};
