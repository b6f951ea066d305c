#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// The race's finish pool. Its own position gives the pool floor height.
class PoolController : public engine::Component {
public:
    // The water surface: the target of the pool dive; its renderer makes the pool visible.
    engine::Ref<engine::GameObject> PoolWater;
    // The plane on which landing target rings are laid out; may be absent.
    engine::Ref<engine::Transform> LandingPlane;
};
