#include "platform/behaviour/ParentTask.h"

#include "platform/runtime/Log.h"

namespace engine::behaviour {

Task* ParentTask::ChildAt(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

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
    child->Bind(Owner());
    children_.push_back(std::move(child));
    return children_.back().get();
}

TaskStatus ParentTask::RunChild(int index) {
    Task* child = ChildAt(index);
    return child ? child->Run() : TaskStatus::Failure;
}

}  // namespace engine::behaviour
