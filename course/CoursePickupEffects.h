#pragma once

namespace engine {
class GameObject;
}  // namespace engine

// The vanishing of collected coins and collectables; the shrink is the riding pickups' own
// (powerups/PickupEffects.h).
namespace CoursePickupEffects {

// The new visual effects feature, read through its gate.
bool NewVfxOn();
// Destroyed at once without the new effects or without an effect; else the effect is detached
// into the world, shown and destroyed later, and the object shrinks away.
void Vanish(engine::GameObject& object, engine::GameObject* collectFx);

}  // namespace CoursePickupEffects
