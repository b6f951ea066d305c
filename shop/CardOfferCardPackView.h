#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "ui/views/UIView.h"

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
    // The cards screen's side: each opening shows the tile (after 0.5 s) when the feature is on and
    // hides it otherwise, and a tap on a locked card bounces it.
    void AttachTo(Trevant::UISystem::UIView& cardsScreen);

protected:
    void Start() override;

private:
    void OnCardsScreenOpened();

    engine::PerInstance<engine::tween::Tween> _delay;
    engine::PerInstance<engine::Subscription> _screenOpened;
    engine::PerInstance<engine::Subscription> _lockedCard;
};
