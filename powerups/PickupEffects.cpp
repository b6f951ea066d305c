/*
 * Lets pickup visuals finish on their own: one function leaves a detached, timed copy of an
 * effect, the other shrinks a model and destroys its object when the tween completes.
 */
#include "powerups/PickupEffects.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"

namespace PickupEffects {

void LeaveCopyBehind(engine::GameObject& fx) {
    engine::Transform& place = fx.transform();
    engine::GameObject* copy = engine::Object::Instantiate(fx, place.position(), place.rotation(), place.parent());
    if (!copy) return;
    // Detached so the copy's life depends on its own timer, not on the former parent.
    copy->transform().SetParent(nullptr);
    copy->SetActive(true);
    engine::Object::Destroy(*copy, CollectFXLifetime);
}

void ShrinkAndDestroy(engine::Transform& model) {
    // The object may be destroyed before the tween completes; the Ref then yields null and nothing
    // is done.
    engine::Ref<engine::GameObject> object(&model.gameObject());
    engine::tween::Scale(model, 0.0f, ShrinkDuration)
        .SetEase(engine::tween::Ease::InOutBounce)
        .OnComplete([object] {
            if (engine::GameObject* live = object.get()) engine::Object::Destroy(*live);
        });
}

}  // namespace PickupEffects
