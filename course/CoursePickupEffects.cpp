/*
 * Takes a collected object off the course, either at once or with a detached effect and a shrink,
 * as the feature gate decides.
 */
#include "course/CoursePickupEffects.h"

#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "powerups/PickupEffects.h"

namespace CoursePickupEffects {

bool NewVfxOn() { return static_cast<bool>(FeatureManager::Configuration().NewVFX); }

void Vanish(engine::GameObject& object, engine::GameObject* collectFx) {
    if (!NewVfxOn() || !collectFx) {
        engine::Object::Destroy(object);
        return;
    }
    // The effect leaves its parent first, so it neither shrinks nor dies with the object.
    collectFx->transform().SetParent(nullptr, true);
    collectFx->SetActive(true);
    engine::Object::Destroy(*collectFx, PickupEffects::CollectFXLifetime);
    PickupEffects::ShrinkAndDestroy(object.transform());
}

}  // namespace CoursePickupEffects
