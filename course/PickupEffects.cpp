/*
 * Removes collected pickups, either at once or with a short shrink while a detached effect plays
 * on.
 */
#include "course/PickupEffects.h"

#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"

namespace PickupEffects {

bool NewVfxOn() { return static_cast<bool>(FeatureManager::Configuration().NewVFX); }

void ShrinkAndDestroy(engine::GameObject& object) {
    // The callback holds a Ref, since the object may be destroyed elsewhere before the shrink
    // ends.
    engine::Ref<engine::GameObject> target(&object);
    engine::tween::Scale(object.transform(), 0.0f, ShrinkDuration)
        .SetEase(engine::tween::Ease::InOutBounce)
        .OnComplete([target] {
            if (engine::GameObject* alive = target.get()) engine::Object::Destroy(*alive);
        });
}

void Vanish(engine::GameObject& object, engine::GameObject* collectFx) {
    if (!NewVfxOn() || !collectFx) {
        engine::Object::Destroy(object);
        return;
    }
    // Detached first, because an effect still parented to the pickup would shrink and be destroyed
    // with it, after 0.15 seconds instead of 2.
    collectFx->transform().SetParent(nullptr, true);
    collectFx->SetActive(true);
    engine::Object::Destroy(*collectFx, CollectFxLifetime);
    ShrinkAndDestroy(object);
}

}  // namespace PickupEffects
