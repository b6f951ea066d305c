#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Transform.h"

// Switches a character model between its animator and free-falling child bodies.
class RagdollController : public engine::Component {
public:
    engine::Ref<engine::anim::Animator> _animator;

    // Every rigid body under this component, gathered on first use.
    const std::vector<engine::Ref<engine::physics::Rigidbody>>& Rigidbodies();
    void EnableRagdoll();
    void DisableRagdoll();
    // A second later the animator stops and the bodies fall.
    void StartRagdoll();

protected:
    void Awake() override;

private:
    engine::Routine RagdollRoutine();

    std::vector<engine::Ref<engine::physics::Rigidbody>> _rigidbodies;
    bool gathered_ = false;
};

// Keeps a fixed world orientation whatever its parent does.
class ProjectorController : public engine::Component {
public:
    engine::Vector3 angle{0.0f};

protected:
    void LateUpdate() override;
};

// The player's blob shadow, shown and following the racer while it is in the air; not used when
// the landing indicator shows its own shadow.
class PlayerBlobShadowProjectorManager : public engine::Component {
public:
    engine::Ref<engine::Transform> playerBlobShadowProjectorRootTransform;
    engine::Ref<engine::Transform> playerPositionTransform;
    bool mustAlign = false;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Show(bool show);

    engine::PerInstance<engine::Subscription> subscription_;
};

enum class RotationAxis : int { x = 0, y = 1, z = 2 };

// The leader's crown, spinning about one local axis.
class crownScript : public engine::Component {
public:
    RotationAxis RotAxis = RotationAxis::z;
    // Degrees per second.
    float RotSpeed = 0.0f;

protected:
    void LateUpdate() override;
};

// Marks the player's control sphere; no behaviour.
class PlayerControlSphereController : public engine::Component {};
