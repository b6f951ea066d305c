/*
 * Keeps one flag in step with a scene that is added to those already open. The blocking and
 * awaitable variants share that flag, so a scene loaded by one can be unloaded by the other, and
 * repeated calls return early.
 */
#include "core/utils/SceneLoader.h"

#include "core/utils/AsyncOperationAwaiter.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SceneManager.h"

namespace Trevant::Common::Utils {

bool SceneLoader::HasName() const {
    if (!_sceneName.empty()) return true;
    engine::Log::Error("Main menu scene name is empty.");
    return false;
}

void SceneLoader::Load() {
    if (_isLoaded || !HasName()) return;
    // The flag stays false after a refused load, so a later call tries again.
    if (!engine::SceneManager::LoadScene(_sceneName, engine::LoadSceneMode::Additive).IsValid()) return;
    _isLoaded = true;
}

engine::Task<void> SceneLoader::LoadAsync() {
    if (_isLoaded || !HasName()) co_return;
    const engine::AsyncOperation operation =
        engine::SceneManager::LoadSceneAsync(_sceneName, engine::LoadSceneMode::Additive);
    if (!operation.IsValid()) {
        // Awaiting a load that never started would wait for good.
        engine::Log::Error("Scene " + _sceneName + " could not be loaded.");
        co_return;
    }
    if (!operation.isDone()) co_await AsyncOperationAwaiterExtension::GetAwaiter(operation);
    // Set only after the wait, so IsLoaded stays false while the scene is still coming in.
    _isLoaded = true;
}

void SceneLoader::Unload() {
    if (!_isLoaded) return;
    engine::SceneManager::UnloadSceneAsync(_sceneName);
    _isLoaded = false;
}

engine::Task<void> SceneLoader::UnloadAsync() {
    if (!_isLoaded) co_return;
    const engine::AsyncOperation operation = engine::SceneManager::UnloadSceneAsync(_sceneName);
    // An invalid operation would never resume the task, so it is not awaited and the scene simply
    // counts as unloaded.
    if (operation.IsValid() && !operation.isDone()) co_await AsyncOperationAwaiterExtension::GetAwaiter(operation);
    _isLoaded = false;
}

}  // namespace Trevant::Common::Utils
