#include "core/SingletonMB.h"

namespace singleton_detail {

namespace {
struct Registration {
    engine::Ref<engine::Component> owner;
    TemplateFallback fallback = nullptr;
};
Registration& Registered() {
    static Registration registration;
    return registration;
}
}  // namespace

void SetTemplateFallback(engine::Component& owner, TemplateFallback fallback) { Registered() = {&owner, fallback}; }

void RunTemplateFallback() {
    // A copy: the fallback may register another while it runs.
    const Registration registration = Registered();
    if (registration.owner && registration.fallback) registration.fallback(*registration.owner);
}

}  // namespace singleton_detail
