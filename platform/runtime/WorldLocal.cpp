#include "platform/runtime/WorldLocal.h"

namespace engine::detail {

namespace {
// Constant-initialised, so WorldLocals defined in any translation unit can register during
// static initialisation.
constinit WorldLocalBase* g_head = nullptr;
}  // namespace

WorldLocalBase::WorldLocalBase() : next_(g_head) {
    if (next_) next_->prev_ = this;
    g_head = this;
}

WorldLocalBase::~WorldLocalBase() {
    if (prev_) prev_->next_ = next_;
    else g_head = next_;
    if (next_) next_->prev_ = prev_;
}

void WorldLocalBase::ResetAll() {
    for (WorldLocalBase* local = g_head; local; local = local->next_) local->Reset();
}

}  // namespace engine::detail
