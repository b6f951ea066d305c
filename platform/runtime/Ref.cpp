#include "platform/runtime/Ref.h"

namespace engine::detail {

constinit thread_local RefCloneContext* t_refCloneContext = nullptr;

void RefBase::Retarget(const Object* original, Object* copy) {
    if (object_ != original || !copy) return;
    // The copy has the same complete type, so the typed pointer sits at the same offset.
    const auto offset = reinterpret_cast<std::uintptr_t>(typed_) - reinterpret_cast<std::uintptr_t>(object_);
    object_ = copy;
    typed_ = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(copy) + offset);
    life_ = copy->Liveness();
}

}  // namespace engine::detail
