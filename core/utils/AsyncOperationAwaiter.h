#pragma once

#include <coroutine>
#include <functional>

#include "platform/runtime/AsyncOperation.h"

namespace Trevant::Common::Utils {

// Makes an engine background operation awaitable from a task: the awaiting task goes on from the
// operation's completion event, or at once when it is already done. An empty operation (a load
// the engine refused) never completes; callers check for one before they await.
class AsyncOperationAwaiter {
public:
    explicit AsyncOperationAwaiter(engine::AsyncOperation operation) : asyncOperation(std::move(operation)) {}

    bool IsCompleted() const { return asyncOperation.isDone(); }
    void OnCompleted(std::function<void()> continuation) {
        asyncOperation.OnCompleted([continuation = std::move(continuation)](const engine::AsyncOperation&) {
            continuation();
        });
    }
    void GetResult() const {}

    bool await_ready() const { return IsCompleted(); }
    void await_suspend(std::coroutine_handle<> handle) {
        OnCompleted([handle] { handle.resume(); });
    }
    void await_resume() const { GetResult(); }

private:
    engine::AsyncOperation asyncOperation;
};

struct AsyncOperationAwaiterExtension {
    static AsyncOperationAwaiter GetAwaiter(const engine::AsyncOperation& operation) {
        return AsyncOperationAwaiter(operation);
    }
};

}  // namespace Trevant::Common::Utils
