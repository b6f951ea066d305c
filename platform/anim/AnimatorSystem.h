#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/runtime/World.h"

namespace engine::anim {

class Animator;

// The per-world animator pass (FramePhase::Animators) and the table of methods that animation
// events can call.
class AnimatorSystem {
public:
    using EventMethod = std::function<void(const AnimationEvent&)>;

    AnimatorSystem();
    explicit AnimatorSystem(World& world);
    ~AnimatorSystem();
    AnimatorSystem(const AnimatorSystem&) = delete;
    AnimatorSystem& operator=(const AnimatorSystem&) = delete;

    static AnimatorSystem& Current();
    static AnimatorSystem* Find();

    void Register(Animator* animator);
    void Unregister(Animator* animator);

    // Gives `method` a name on `receiver`: animation events named so, raised by an animator on
    // the receiver's object, call it. It goes when the receiver is destroyed.
    void RegisterEventMethod(Component& receiver, std::string_view name, EventMethod method);
    // Calls the methods of that name on the object's components, in component order. False when
    // there is none.
    bool Dispatch(GameObject& object, const AnimationEvent& event);

    // Advances every enabled animator on an active object.
    void Pass();

private:
    struct Receiver {
        const Component* component;
        std::shared_ptr<const engine::detail::Liveness> life;
        std::string name;
        EventMethod method;
    };

    World* world_ = nullptr;
    PhaseHandle phase_;
    std::vector<Animator*> animators_;
    std::vector<Receiver> receivers_;
};

// Shortcut for AnimatorSystem::Current().RegisterEventMethod.
void RegisterAnimationEvent(Component& receiver, std::string_view name, AnimatorSystem::EventMethod method);
void RegisterAnimationEvent(Component& receiver, std::string_view name, std::function<void()> method);

}  // namespace engine::anim
