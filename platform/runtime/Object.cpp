/*
 * Hands out instance ids and liveness records, and forwards requests to destroy, keep or duplicate
 * objects to the current World. When there is no current world, destroy and keep requests do
 * nothing and Instantiate returns null.
 */
#include "platform/runtime/Object.h"

#include "platform/runtime/World.h"

namespace engine {

namespace {
int g_lastInstanceId = 0;
}  // namespace

Object::Object() : instanceId_(++g_lastInstanceId) {}

Object::Object(const Object&) : instanceId_(++g_lastInstanceId) {}

Object::~Object() {
    // The record exists only if Liveness() was called. Its holders share ownership, so they can
    // still read the cleared flag after this object's memory is gone.
    if (liveness_) liveness_->alive = false;
}

std::shared_ptr<const detail::Liveness> Object::Liveness() const {
    // Created on first request, so objects nobody refers to cost no allocation. Starting from
    // dead_ makes a Ref taken after removal read as null at once.
    if (!liveness_) {
        liveness_ = std::make_shared<detail::Liveness>();
        liveness_->alive = !dead_;
    }
    return liveness_;
}

void Object::Destroy(Object* object, float delay) {
    if (!object) return;
    if (World* world = World::Current()) world->Destroy(*object, delay);
}

void Object::DontDestroyOnLoad(Object& object) {
    if (World* world = World::Current()) world->DontDestroyOnLoad(object);
}

GameObject* Object::Instantiate(const Template& original, Transform* parent) {
    World* world = World::Current();
    return world ? world->Instantiate(original, parent, nullptr, nullptr) : nullptr;
}

GameObject* Object::Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    World* world = World::Current();
    return world ? world->Instantiate(original, parent, &position, &rotation) : nullptr;
}

GameObject* Object::Instantiate(GameObject& original, Transform* parent) {
    World* world = World::Current();
    return world ? world->Instantiate(original, parent, nullptr, nullptr) : nullptr;
}

GameObject* Object::Instantiate(GameObject& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    World* world = World::Current();
    return world ? world->Instantiate(original, parent, &position, &rotation) : nullptr;
}

}  // namespace engine
