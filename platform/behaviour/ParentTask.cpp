/*
 * Hands a child over to its parent, which from then on owns it and ticks it.
 */
#include "platform/behaviour/ParentTask.h"

#include "platform/runtime/Log.h"

#include <string>

namespace engine::behaviour {

Task* ParentTask::AddChild(std::unique_ptr<Task> child) {
    if (!child) {
        Log::Error("A behaviour task cannot take a null child");
        return nullptr;
    }
    if (ChildCount() >= MaxChildren()) {
        Log::Error("Behaviour task '" + Name() + "' takes at most " + std::to_string(MaxChildren()) +
                   " child task(s)");
        return nullptr;
    }
    child->parent_ = this;
    // A child may arrive already running; Finish aborts children only while this count is above
    // zero, so it must be included.
    if (child->IsRunning()) ++runningChildren_;
    // Reaches the child's whole subtree, not just the child.
    child->Bind(Owner());
    children_.push_back(std::move(child));
    return children_.back().get();
}

}  // namespace engine::behaviour
