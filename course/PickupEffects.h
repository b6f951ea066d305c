#pragma once

namespace engine {
class GameObject;
}  // namespace engine

// The shared vanishing of collected course pickups.
namespace PickupEffects {

// Seconds a detached collect effect lives; the shrink of a collected pickup.
inline constexpr float CollectFxLifetime = 2.0f;
inline constexpr float ShrinkDuration = 0.15f;

// The new visual effects feature, read through its gate.
bool NewVfxOn();
// Shrinks the object to nothing with an in-out bounce and destroys it when the shrink ends.
void ShrinkAndDestroy(engine::GameObject& object);
// Coins and collectables: destroyed at once without the new effects or without an effect; else
// the effect is detached into the world, shown and destroyed later, and the object shrinks away.
void Vanish(engine::GameObject& object, engine::GameObject* collectFx);

}  // namespace PickupEffects
