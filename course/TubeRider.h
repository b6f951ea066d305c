#pragma once

#include "platform/physics/RaycastHit.h"

namespace engine {
class Transform;
}  // namespace engine

// One step of a pickup that rides the course on a follower of its own: the control transform takes
// the follower's position, pitch and yaw and keeps its own roll; the surface transform is put where
// a probe down from the control meets a "tube" collider, tilted by the wall's slope. With no hit
// on a tube the surface keeps its last placement.
void RideOnTubeSurface(engine::Transform& control, const engine::Transform& moved, engine::Transform* surface,
                       engine::physics::RaycastHit& hit, float probeLength, int layerMask);
