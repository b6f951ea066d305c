#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The collect effects shared by the riding pickups.
namespace PickupEffects {

// Seconds a collect effect lives.
inline constexpr float CollectFXLifetime = 2.0f;
// Seconds a collected model takes to shrink to nothing.
inline constexpr float ShrinkDuration = 0.15f;

// A copy of `fx` made under its parent at its place, detached, activated and destroyed later.
void LeaveCopyBehind(engine::GameObject& fx);
// The model shrinks to nothing (ease in-out bounce) and is destroyed.
void ShrinkAndDestroy(engine::Transform& model);

}  // namespace PickupEffects
