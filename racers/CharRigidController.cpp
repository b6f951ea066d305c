#include "racers/CharRigidController.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"

namespace Controller {

engine::physics::Rigidbody* CharRigidController::Rigidbody() const {
    if (auto* rb = rigidBody.get()) return rb;
    return GetComponent<engine::physics::Rigidbody>();
}

float CharRigidController::ForwardSpeed() const {
    auto* rb = Rigidbody();
    return rb ? transform().InverseTransformDirection(rb->velocity()).z : 0.0f;
}

void CharRigidController::Init() {
    frozen = false;
    doGlider = false;
    bumpTrailOn = false;
    if (auto* rb = Rigidbody()) {
        rb->SetIsKinematic(true);
        rb->SetVelocity(engine::Vector3(0.0f));
    }
}

void CharRigidController::StickToTube() {
    if (auto* rb = Rigidbody()) {
        rb->SetIsKinematic(true);
        rb->SetVelocity(engine::Vector3(0.0f));
    }
}

void CharRigidController::Stop() {
    if (auto* rb = Rigidbody()) rb->SetVelocity(engine::Vector3(0.0f));
}

void CharRigidController::Freeze() {
    if (frozen) return;
    frozen = true;
    if (auto* rb = Rigidbody()) {
        frozenVelocity_ = rb->velocity();
        rb->SetVelocity(engine::Vector3(0.0f));
    }
}

void CharRigidController::UnFreeze() {
    if (!frozen) return;
    frozen = false;
    if (auto* rb = Rigidbody())
        if (!rb->isKinematic()) rb->SetVelocity(frozenVelocity_);
}

void CharRigidController::Jump(float x, float y, float z) {
    if (auto* rb = Rigidbody()) {
        rb->SetIsKinematic(false);
        rb->SetVelocity(engine::Vector3(x, y, z));
    }
}

void CharRigidController::PoolWaterEntered(bool dive) { (void)dive; }

}  // namespace Controller
