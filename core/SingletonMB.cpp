#include "core/SingletonMB.h"

#include "platform/runtime/WorldLocal.h"

namespace singleton_detail {

namespace {
struct Registration {
    engine::Ref<engine::Component> owner;
    TemplateFallback fallback = nullptr;
};
// Registered for the world's run: a fallback of a past world is gone in the next.
Registration& Registered() {
    static engine::WorldLocal<Registration> registration;
    return registration;
}
}  // namespace

void SetTemplateFallback(engine::Component& owner, TemplateFallback fallback) {
    Registered() = Registration{&owner, fallback};
}

void RunTemplateFallback() {
    // Read before the call: the fallback may register another while it runs.
    const Registration& registration = Registered();
    engine::Component* owner = registration.owner.get();
    const TemplateFallback fallback = registration.fallback;
    if (owner && fallback) fallback(*owner);
}

}  // namespace singleton_detail
