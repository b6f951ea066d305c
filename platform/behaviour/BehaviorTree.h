#pragma once

#include "platform/behaviour/SharedVariable.h"
#include "platform/behaviour/Task.h"
#include "platform/behaviour/TaskStatus.h"
#include "platform/runtime/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::behaviour {

// A behaviour tree on a scene object. While its behaviour is enabled and the component is active
// and enabled, the tree ticks once per frame in the update pass: the root runs one tick, and a
// running task resumes on the next tick. When the root finishes the tree stops, or starts over on
// the next tick with restartWhenComplete. Disabling the behaviour (or the component, or its
// object) ends the running tasks; pausing keeps them for a later EnableBehavior.
class BehaviorTree : public Component {
public:
    // Trees own their tasks; a copy of the object gets no tree.
    static constexpr bool Duplicable = false;

    BehaviorTree() = default;
    ~BehaviorTree() override;

    // ---- structure ----
    // Replaces the root (the old tree is stopped first) and binds every task to this tree.
    Task* SetRoot(std::unique_ptr<Task> root);
    template <class T, class... Args>
    T& SetRoot(Args&&... args) {
        auto task = Task::Make<T>(std::forward<Args>(args)...);
        T& ref = *task;
        SetRoot(std::move(task));
        return ref;
    }
    Task* root() const { return root_.get(); }
    const std::string& treeName() const { return treeName_; }
    void SetTreeName(std::string name) { treeName_ = std::move(name); }

    // ---- shared variables ----
    // Sets (or creates) the variable of that name.
    void SetVariable(std::string_view name, SharedVariable::Value value);
    void SetVariableValue(std::string_view name, SharedVariable::Value value) { SetVariable(name, std::move(value)); }
    // Null when the tree has no variable of that name.
    const SharedVariable* GetVariable(std::string_view name) const;
    template <class T>
    T GetVariableValue(std::string_view name, T fallback = T{}) const {
        const SharedVariable* v = GetVariable(name);
        return v ? v->Get<T>(fallback) : fallback;
    }
    template <class T = Component>
    T* GetComponentVariable(std::string_view name) const {
        const SharedVariable* v = GetVariable(name);
        return v ? v->GetComponent<T>() : nullptr;
    }
    const std::vector<SharedVariable>& variables() const { return variables_; }
    // Changes at every SetVariable, and no two settings in any tree share one: something worked
    // out from this tree's variables stays good while the tree and its stamp are the same.
    std::uint64_t variablesStamp() const { return variablesStamp_; }

    // ---- control ----
    // Lets the tree tick; resumes a paused tree where it was, else the next tick starts at the root.
    void EnableBehavior();
    // Stops ticking. With `pause` the running tasks are kept (and told so) for EnableBehavior;
    // without it they end and the execution status returns to Inactive.
    void DisableBehavior(bool pause = false);
    bool behaviorEnabled() const { return behaviorEnabled_; }
    bool isPaused() const { return paused_; }
    // Whether the behaviour is enabled when the component is created (default on).
    bool startWhenEnabled = true;
    bool restartWhenComplete = false;

    // One tick now, whatever the frame; what the update pass calls.
    void Tick();
    // Calls every task's reset hook.
    void ResetTasks();

    // ---- state ----
    TaskStatus executionStatus() const { return executionStatus_; }
    std::string_view executionStatusName() const { return TaskStatusName(executionStatus_); }
    // Tasks running now, in the order they started (the root first). Gathered at each call (the
    // runs only stamp each start): for tools and tests, not for every tick.
    const std::vector<Task*>& GetActiveTasks() const;
    int tickCount() const { return ticks_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Task;
    void Stop();

    std::unique_ptr<Task> root_;
    std::string treeName_ = "Behavior";
    std::vector<SharedVariable> variables_;
    std::uint64_t variablesStamp_ = 0;
    mutable std::vector<Task*> activeTasks_;
    TaskStatus executionStatus_ = TaskStatus::Inactive;
    bool behaviorEnabled_ = false;
    bool paused_ = false;
    bool completed_ = false;
    bool awoken_ = false;
    int ticks_ = 0;
};

}  // namespace engine::behaviour
