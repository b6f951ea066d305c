/*
 * Rides the course as its base class does, but lets RidingPickupController choose the start
 * distance and can be taken only once. Collect raises the flag first, then disables the trigger,
 * reports the key, shows the effect and removes the visual; the object itself is left to the end
 * of the ride.
 */
#include "course/ChestKeyTrackController.h"

#include "collection/ChestRoomManager.h"
#include "course/CoursePickupEffects.h"
#include "platform/physics/Collider.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Transform.h"
#include "powerups/PickupEffects.h"
#include "powerups/RidingPickupController.h"

void ChestKeyTrackController::Init() {
    StartRide(RidingPickupController::SpawnTarget(PlayerDistance(), SpawnDistanceFromPlayer, SpawnDistanceFromEachother));
}

void ChestKeyTrackController::Collect() {
    if (_collected) return;
    _collected = true;
    if (engine::Transform* visual = BoosterVisual.get())
        if (auto* trigger = visual->gameObject().GetComponent<engine::physics::Collider>()) trigger->SetEnabled(false);
    // The chest room takes one key per race, so the racer's own report and this one count once.
    if (ChestRoomManager* chestRoom = ChestRoomManager::Instance()) chestRoom->CollectKey();
    if (collectFX) {
        // The effect goes under this object, not under the visual, because DestroyVisual removes
        // the visual right afterwards.
        collectFX->transform().SetParent(&transform(), false);
        collectFX->SetActive(true);
        engine::Object::Destroy(*collectFX, PickupEffects::CollectFXLifetime);
    }
    DestroyVisual();
}

void ChestKeyTrackController::DestroyVisual() {
    engine::Transform* visual = BoosterVisual.get();
    if (!visual) return;
    // The visual goes without shrinking when the new effects are off.
    if (!CoursePickupEffects::NewVfxOn())
        engine::Object::Destroy(visual->gameObject());
    else
        PickupEffects::ShrinkAndDestroy(*visual);
}
