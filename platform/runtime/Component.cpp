/*
 * Ties a component to the object it is built for and forwards its name and tag calls there. Both
 * constructors take the owner from the thread-local that OwnerScope sets, so the links exist
 * before a derived constructor's body runs.
 */
#include "platform/runtime/Component.h"

#include "platform/runtime/World.h"

namespace engine {

namespace detail {
constinit thread_local GameObject* t_constructingOwner = nullptr;
}  // namespace detail

Component::Component()
    : gameObject_(detail::t_constructingOwner), transform_(gameObject_ ? gameObject_->transform_ : nullptr) {}

// The links come from the owner under construction, not from the source. Lifecycle flags such as
// awoken_ and started_ keep their defaults, so a copy counts as having run no hooks.
Component::Component(const Component& other)
    : Object(other),
      gameObject_(detail::t_constructingOwner),
      transform_(gameObject_ ? gameObject_->transform_ : nullptr),
      typeKey_(other.typeKey_),
      cloner_(other.cloner_),
      frameHooks_(other.frameHooks_),
      enabled_(other.enabled_),
      hooked_(other.hooked_) {}

Component::~Component() = default;

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetName(std::string_view name) { gameObject_->SetName(name); }

const std::string& Component::tag() const { return gameObject_->tag(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    World* world = World::Current();
    // Without a world, an owner or a live component, only the flag changes.
    if (world && gameObject_ && IsAlive()) world->OnEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::HashState(StateHasher&) const {}

std::unique_ptr<Component> Component::CloneComponent() const { return cloner_ ? cloner_(*this) : nullptr; }

}  // namespace engine
