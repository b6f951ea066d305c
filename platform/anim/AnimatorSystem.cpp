/*
 * Steps animators once per frame and routes animation events to methods that components registered
 * by name. Built with a world, the system hooks Pass into its animator phase, and Pass hands each
 * active animator a time step through Advance. Events take another path: RegisterAnimationEvent
 * fills the receiver table of the current system, which Dispatch searches. Animators are held as
 * raw pointers and must unregister before they die; receivers carry a liveness token instead.
 */
#include "platform/anim/AnimatorSystem.h"

#include <algorithm>
#include <exception>

#include "platform/anim/Animator.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace engine::anim {

AnimatorSystem::AnimatorSystem() = default;

AnimatorSystem::AnimatorSystem(World& world) : world_(&world) {
    phase_ = world.AddPhaseCallback(FramePhase::Animators, [this] { Pass(); });
}

AnimatorSystem::~AnimatorSystem() {
    if (world_ && phase_.IsValid()) world_->RemovePhaseCallback(phase_);
}

AnimatorSystem& AnimatorSystem::Current() {
    if (World* world = World::Current()) return world->Service<AnimatorSystem>();
    static AnimatorSystem orphan;
    return orphan;
}

AnimatorSystem* AnimatorSystem::Find() {
    World* world = World::Current();
    return world ? world->FindService<AnimatorSystem>() : nullptr;
}

void AnimatorSystem::Register(Animator* animator) { animators_.push_back(animator); }

void AnimatorSystem::Unregister(Animator* animator) {
    auto it = std::find(animators_.begin(), animators_.end(), animator);
    if (it != animators_.end()) animators_.erase(it);
}

void AnimatorSystem::RegisterEventMethod(Component& receiver, std::string_view name, EventMethod method) {
    std::erase_if(receivers_, [](const Receiver& r) { return !r.life->alive; });
    receivers_.push_back({&receiver, receiver.Liveness(), std::string(name), std::move(method)});
}

bool AnimatorSystem::Dispatch(GameObject& object, const AnimationEvent& event) {
    bool any = false;
    for (std::size_t c = 0; c < object.componentCount(); ++c) {
        const Component* component = &object.componentAt(c);
        // By index: a method may register more.
        for (std::size_t i = 0; i < receivers_.size(); ++i) {
            // The address alone is not enough: a new component can reuse the address of a
            // destroyed one whose entry is still in the table.
            if (receivers_[i].component != component || !receivers_[i].life->alive ||
                receivers_[i].name != event.functionName)
                continue;
            any = true;
            // Called through a copy, because a method that registers another can make the vector
            // reallocate and destroy the stored function while it runs.
            const EventMethod method = receivers_[i].method;
            try {
                method(event);
            } catch (const std::exception& e) {
                // A method that throws still counts as found, and the receivers after it are still
                // called.
                Log::Error("AnimationEvent '" + event.functionName + "': " + e.what(), object.name());
            }
        }
    }
    return any;
}

void AnimatorSystem::Pass() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Indexed, so an animator registered during Advance does not break the loop and is reached in
    // this pass.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (!a->isActiveAndEnabled()) continue;
        a->Advance(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? unscaled : scaled);
    }
}

void RegisterAnimationEvent(Component& receiver, std::string_view name, AnimatorSystem::EventMethod method) {
    AnimatorSystem::Current().RegisterEventMethod(receiver, name, std::move(method));
}

void RegisterAnimationEvent(Component& receiver, std::string_view name, std::function<void()> method) {
    AnimatorSystem::Current().RegisterEventMethod(receiver, name,
                                                  [m = std::move(method)](const AnimationEvent&) { m(); });
}

}  // namespace engine::anim
