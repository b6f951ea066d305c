#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// The race's finish pool. Its own position gives the pool floor height. It registers itself as the
// race conductor's pool when created.
class PoolController : public engine::Component {
public:
    // The water surface: the target of the pool dive; its renderer makes the pool visible.
    engine::Ref<engine::GameObject> PoolWater;
    // Shown only with the new visual effects.
    engine::Ref<engine::GameObject> FxWaterPool;
    // The plane on which landing target rings are laid out; may be absent.
    engine::Ref<engine::Transform> LandingPlane;

protected:
    void Awake() override;
    void Start() override;
};

namespace Marquel::Features::Pool_Size {

// The pool's scaling root: smaller pools with the pool-size feature.
class PoolContainer : public engine::Component {
public:
    static constexpr engine::Vector3 SmallPoolScale{0.4f, 1.0f, 0.4f};

protected:
    void Start() override;
};

}  // namespace Marquel::Features::Pool_Size
