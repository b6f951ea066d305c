#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

// The cards screen's tile advertising the shop's card packs: it slides in from outside the
// screen, bounces when a locked card is tapped and opens the shop at its card packs.
class CardOfferCardPackView : public engine::Component {
public:
    static constexpr float CardsScreenShowDelay = 0.5f;

    engine::Ref<engine::ui::RectTransform> root;
    engine::Ref<engine::ui::RectTransform> outOfScreenAnchor;
    engine::Ref<engine::ui::RectTransform> inScreenAnchor;
    engine::Vector3 cachedScale{1.0f};
    float scaleValue = 1.1f;
    float scaleDuration = 0.15f;
    engine::tween::Ease scaleEase = engine::tween::Ease::InOutSine;
    float moveDuration = 0.2f;
    engine::tween::Ease moveEase = engine::tween::Ease::InOutQuad;

    // The feature's switch: the cards screen shows the tile when it is on and hides it otherwise.
    static bool IsEnabled();
    void Show(float delay);
    void MoveOfferCardPackFromOutOfScreenToInScreen();
    void Hide();
    void AnimateBounceCardPack();
    void OnOfferCardPackButtonClicked();

protected:
    void Start() override;

private:
    engine::PerInstance<engine::tween::Tween> _delay;
};
