#pragma once

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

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
