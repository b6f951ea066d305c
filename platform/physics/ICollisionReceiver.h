#pragma once

namespace engine::physics {

class Collision;

// Implemented by components that want collision callbacks; delivered like trigger callbacks
// (see ITriggerReceiver).
class ICollisionReceiver {
public:
    virtual ~ICollisionReceiver() = default;
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }
};

}  // namespace engine::physics
