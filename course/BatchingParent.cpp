/*
 * Replaces the listed objects with the parent's descendants on Awake, provided _getAllChildren is
 * set and a parent exists.
 */
#include "course/BatchingParent.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

void BatchingParent::Awake() {
    if (!_getAllChildren || !_parent) return;
    _objects.clear();
    for (engine::Transform* child : _parent->transform().GetDescendants(true)) _objects.emplace_back(&child->gameObject());
}
