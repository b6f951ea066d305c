#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace CoroutineSequence {

// A chain of timed steps run by a host component's routines:
//   Sequence(this).WaitForSeconds(2).Then(action).Start();
// Steps run in order; actions run back to back in the frame the step before them ends. Pause and
// Stop take effect between steps (a wait in progress completes first). A sequence runs once; an
// ended sequence has no host and no steps. Copies share one sequence.
class Sequence {
public:
    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;

    // A sequence without a host: it can be built and stopped, not started.
    Sequence();
    explicit Sequence(engine::Component* host);
    Sequence(engine::Component* host, engine::Routine firstStep);

    Sequence& Then(engine::Routine step);
    // Calls the action (if any) and moves on without waiting a frame.
    Sequence& Then(Action action);
    // Appends the other sequence's steps themselves: a step runs once, whichever sequence gets it.
    Sequence& Then(const Sequence& sequence);
    // Scaled game time.
    Sequence& WaitForSeconds(float delay);
    // Tested once per frame.
    Sequence& WaitUntil(Predicate predicate);
    Sequence& WaitForNextFrame();
    Sequence& WaitForAsyncOperation(engine::AsyncOperation asyncOperation);

    // Runs the steps on the host; the first part runs at once. Without a host, or with an inactive
    // one, a warning is logged and nothing runs.
    Sequence& Start();
    void Pause();
    void Continue();
    // Forgets the host and the steps; the step under way still ends, nothing after it runs.
    void Stop();

    bool IsActive() const { return _state->isActive; }
    bool IsPaused() const { return _state->isPaused; }
    int StepCount() const { return static_cast<int>(_state->steps.size()); }

private:
    struct Step {
        engine::Routine routine;
        Action action;
        bool isAction = false;
    };
    struct State {
        engine::Ref<engine::Component> host;
        std::vector<std::shared_ptr<Step>> steps;
        bool isActive = false;
        bool isPaused = false;
    };

    static engine::Routine Run(std::shared_ptr<State> state);
    static void StopState(State& state);

    std::shared_ptr<State> _state;
};

}  // namespace CoroutineSequence
