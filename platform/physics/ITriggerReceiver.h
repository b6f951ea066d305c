#pragma once

namespace engine::physics {

class Collider;

// Implemented by components that want trigger callbacks. They reach every component of the
// collider's object, and of its attached body's object, enabled or not (a handler may re-enable
// itself). `other` is the collider on the other side.
class ITriggerReceiver {
public:
    virtual ~ITriggerReceiver() = default;
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace engine::physics
