/*
 * Builds a list of steps in a state shared by all copies of a sequence and plays it with one
 * coroutine. The Then overloads and the wait methods only append; Start checks the host and hands
 * the state to Run, which walks the list by index. Pause, Continue and Stop just change the shared
 * state, and Run notices at its next check.
 */
#include "core/sequence/Sequence.h"

#include <utility>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"

namespace CoroutineSequence {

namespace {

engine::Routine SecondsStep(float delay) { co_await engine::WaitForSeconds(delay); }

// Taken by value, so the coroutine's own frame holds the predicate for as long as the wait lasts.
engine::Routine ConditionStep(std::function<bool()> predicate) { co_await engine::WaitUntil(std::move(predicate)); }

engine::Routine FrameStep() { co_await engine::NextFrame{}; }

engine::Routine OperationStep(engine::AsyncOperation operation) { co_await operation; }

}  // namespace

Sequence::Sequence() : _state(std::make_shared<State>()) {}

Sequence::Sequence(engine::Component* host) : Sequence() { _state->host = host; }

Sequence::Sequence(engine::Component* host, engine::Routine firstStep) : Sequence(host) {
    if (firstStep) Then(std::move(firstStep));
}

Sequence& Sequence::Then(engine::Routine step) {
    auto entry = std::make_shared<Step>();
    entry->routine = std::move(step);
    _state->steps.push_back(std::move(entry));
    return *this;
}

Sequence& Sequence::Then(Action action) {
    auto entry = std::make_shared<Step>();
    entry->action = std::move(action);
    entry->isAction = true;
    _state->steps.push_back(std::move(entry));
    return *this;
}

Sequence& Sequence::Then(const Sequence& sequence) {
    // Appending a sequence to itself would grow the vector while the loop iterates over it, so
    // this does nothing.
    if (sequence._state == _state) return *this;
    for (const auto& step : sequence._state->steps) _state->steps.push_back(step);
    return *this;
}

Sequence& Sequence::WaitForSeconds(float delay) { return Then(SecondsStep(delay)); }

Sequence& Sequence::WaitUntil(Predicate predicate) { return Then(ConditionStep(std::move(predicate))); }

Sequence& Sequence::WaitForNextFrame() { return Then(FrameStep()); }

Sequence& Sequence::WaitForAsyncOperation(engine::AsyncOperation asyncOperation) {
    return Then(OperationStep(std::move(asyncOperation)));
}

Sequence& Sequence::Start() {
    engine::Component* host = _state->host.get();
    if (!host) {
        engine::Log::Warning("Sequence cannot start: its host is missing");
        return *this;
    }
    if (!host->gameObject().activeInHierarchy()) {
        engine::Log::Warning("Sequence cannot start: its host is inactive", host->gameObject().name());
        return *this;
    }
    // Must be set before StartRoutine: the first part of Run executes inside that call and returns
    // at once when the state is not active.
    _state->isActive = true;
    host->StartRoutine(Run(_state));
    return *this;
}

// Also works before Start: Run then idles frame by frame ahead of its first step.
void Sequence::Pause() { _state->isPaused = true; }

void Sequence::Continue() { _state->isPaused = false; }

void Sequence::Stop() { StopState(*_state); }

void Sequence::StopState(State& state) {
    state.host = nullptr;
    state.isActive = false;
    state.isPaused = false;
    state.steps.clear();
}

// Holds the state by shared pointer, so a temporary Sequence may go away while its steps are still
// running.
engine::Routine Sequence::Run(std::shared_ptr<State> state) {
    if (state->steps.empty()) {
        StopState(*state);
        co_return;
    }
    for (std::size_t i = 0;; ++i) {
        if (!state->isActive) co_return;
        while (state->isPaused) {
            co_await engine::NextFrame{};
            if (!state->isActive) co_return;
        }
        if (i >= state->steps.size()) co_return;
        // Own reference to the step: its action may call Stop, which clears the list while the
        // step is still in use.
        const std::shared_ptr<Step> step = state->steps[i];
        if (step->isAction) {
            if (step->action) step->action();
        } else if (step->routine) {
            co_await std::move(step->routine);
        }
        // Checked after the step ends, so steps it appended still run. After a Stop the list is
        // empty and size() - 1 would wrap around, hence the first test; the loop then leaves
        // through isActive.
        if (!state->steps.empty() && i == state->steps.size() - 1) {
            StopState(*state);
            co_return;
        }
    }
}

}  // namespace CoroutineSequence
