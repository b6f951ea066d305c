#pragma once

// Bullet is reached only from the physics module's sources; public headers never include it.
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/runtime/Math.h"

namespace engine::physics::detail {

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(q), ToBt(p)); }

// Double precision for the exact tests, and back.
inline glm::dvec3 Dv(const btVector3& v) { return glm::dvec3(v.x(), v.y(), v.z()); }
inline glm::dvec3 Dv(const Vector3& v) { return glm::dvec3(v.x, v.y, v.z); }
inline glm::dquat Dq(const btQuaternion& q) { return glm::dquat(q.w(), q.x(), q.y(), q.z()); }
inline Vector3 Fv(const glm::dvec3& v) {
    return Vector3(static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z));
}

}  // namespace engine::physics::detail
