/*
 * Moves a riding pickup one step: the control transform follows first, then a ray from its new
 * pose finds the tube wall and the surface transform is laid on it.
 */
#include "course/TubeRider.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/runtime/Transform.h"

void RideOnTubeSurface(engine::Transform& control, const engine::Transform& moved, engine::Transform* surface,
                       engine::physics::RaycastHit& hit, float probeLength, int layerMask) {
    control.SetPosition(moved.position());
    const engine::Vector3 followerAngles = moved.localEulerAngles();
    // Pitch and yaw come from the follower, while the control's own roll survives and decides
    // which part of the wall the probe meets.
    control.SetLocalEulerAngles(engine::Vector3(followerAngles.x, followerAngles.y, control.localEulerAngles().z));

    if (!surface) return;
    const engine::Vector3 up = control.up();
    if (!engine::physics::Physics::Raycast(control.position(), -up, hit, probeLength, layerMask,
                                           engine::physics::QueryTriggerInteraction::Ignore))
        return;
    const engine::physics::Collider* collider = hit.collider.get();
    if (!collider || !collider->CompareTag("tube")) return;

    surface->SetPosition(hit.point);
    const auto nonZero = [](const engine::Vector3& v) { return engine::Vec::SqrMagnitude(v) > 0.0f; };
    const float tilt = nonZero(hit.normal) && nonZero(up) ? engine::Vec::Angle(hit.normal, up) : 0.0f;
    const engine::Vector3 right = control.right();
    // The angle has no sign, so the side comes from the right axis: a normal leaning 20 degrees
    // towards right is 70 from it, giving -1 and 20 degrees less roll.
    const float sign = nonZero(right) && nonZero(hit.normal) && engine::Vec::Angle(right, hit.normal) > 90.0f ? 1.0f : -1.0f;
    const engine::Vector3 controlAngles = control.localEulerAngles();
    surface->SetLocalEulerAngles(engine::Vector3(controlAngles.x, controlAngles.y, controlAngles.z + tilt * sign));
}
