#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation;

namespace detail {
struct AsyncOperationState {
    enum class Kind { LoadScene, UnloadScene, UnloadAssets };
    Kind kind = Kind::LoadScene;
    std::string sceneName;
    int sceneHandle = 0;
    int mode = 0;  // LoadSceneMode
    float progress = 0.0f;
    bool done = false;
    bool allowSceneActivation = true;
    bool activated = false;  // built/unloaded this frame, completion pending
    int priority = 0;
    int framesElapsed = 0;
    std::vector<std::function<void(const AsyncOperation&)>> completed;
};
}  // namespace detail

// A background scene load, unload or asset unload. Progress rises to 0.9; while scene activation
// is held it stays at exactly 0.9 and the operation is not done. Completion (progress 1, done, the
// completion callbacks) comes after the loaded scene's Awake, OnEnable and Start hooks ran.
// An empty operation (a load that could not start) is never done.
class AsyncOperation {
public:
    AsyncOperation() = default;

    bool IsValid() const { return state_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    float progress() const { return state_ ? state_->progress : 0.0f; }
    bool isDone() const { return state_ && state_->done; }
    bool allowSceneActivation() const { return state_ ? state_->allowSceneActivation : false; }
    void SetAllowSceneActivation(bool allow) {
        if (state_) state_->allowSceneActivation = allow;
    }
    int priority() const { return state_ ? state_->priority : 0; }
    void SetPriority(int priority) {
        if (state_) state_->priority = priority;
    }
    // Runs on completion, in the order added; at once when the operation is already done.
    void OnCompleted(std::function<void(const AsyncOperation&)> callback);

    friend bool operator==(const AsyncOperation& a, const AsyncOperation& b) { return a.state_ == b.state_; }

private:
    friend class World;
    explicit AsyncOperation(std::shared_ptr<detail::AsyncOperationState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::AsyncOperationState> state_;
};

}  // namespace engine
