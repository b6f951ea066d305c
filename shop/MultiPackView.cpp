/*
 * Holds the shared motion of a pack view: an endless idle sway, a delayed hide that also ends the
 * shop's busy state, and a discount badge that pops in and then pulses.
 */
#include "shop/MultiPackView.h"

#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "shop/IAPShopManager.h"

// Both tweens share duration, ease and delay, so bobbing and turning stay in step. A rotationValue
// of 20 adds 20 degrees about y and 2 about z. They loop until killed.
void MultiPackView::DoIdleAnimation(engine::Transform& rect, float moveValue, float rotationValue, float duration,
                                    float delay) {
    engine::tween::LocalMoveY(rect, moveValue, duration)
        .SetRelative(true)
        .SetEase(moveEase)
        .SetDelay(delay)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
    engine::tween::LocalRotate(rect, engine::Vector3(0.0f, rotationValue, rotationValue / 10.0f), duration,
                               engine::tween::RotateMode::LocalAxisAdd)
        .SetEase(moveEase)
        .SetDelay(delay)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void MultiPackView::HideView(float delay) {
    // While busy the request is dropped, not queued.
    if (busy) return;
    if (IAPShopManager* shop = IAPShopManager::Instance()) shop->OnShopBusyInTransaction.Raise(false);
    // The object may be destroyed during the delay, so the call holds a reference and checks it.
    engine::Ref<engine::GameObject> object(&gameObject());
    engine::tween::DelayedCall(
        delay,
        [object] {
            if (engine::GameObject* o = object.get()) o->SetActive(false);
        },
        true);
}

void MultiPackView::HighlightBadge(engine::GameObject& badgeObject, engine::Vector3 shown, float pulse) {
    engine::Transform& badge = badgeObject.transform();
    // Stops an earlier pop or pulse first; it would otherwise fight the reset to zero scale when
    // the badge is highlighted again.
    engine::tween::Kill(badge);
    if (auto* shake = discountShake.get()) shake->SetEnabled(false);
    badge.SetLocalScale(engine::Vector3(0.0f));
    engine::Ref<engine::Transform> badgeRef(&badge);
    engine::Ref<Trevant::Common::Animation::UIShakingAnimation> shakeRef = discountShake;
    engine::tween::Scale(badge, shown, 0.5f)
        .SetDelay(0.5f)
        .SetEase(engine::tween::Ease::OutBounce)
        .OnComplete([badgeRef, shakeRef, shown, pulse] {
            // Shaking resumes once the pop has finished, about a second after the call. With shown
            // at 1 and pulse at 1.1, the scale then swings between 1 and 1.1.
            if (auto* shake = shakeRef.get()) shake->SetEnabled(true);
            if (engine::Transform* t = badgeRef.get())
                engine::tween::Scale(*t, shown * pulse, 1.475f)
                    .SetDelay(1.5f)
                    .SetEase(engine::tween::Ease::OutBounce)
                    .SetLoops(-1, engine::tween::LoopType::Yoyo);
        });
}
