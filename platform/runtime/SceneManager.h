/*
 * Declares a purely static interface for loading, unloading, finding and observing scenes. Loads
 * and unloads with Async in their name hand back an AsyncOperation, which a task can co_await,
 * while LoadScene returns the Scene itself.
 */
#pragma once

#include "platform/runtime/AsyncOperation.h"
#include "platform/runtime/Scene.h"

#include <functional>
#include <string_view>

namespace engine {

// A scoped enum declared this way has int as its underlying type, so it can be passed by value
// here; naming its enumerators takes the full definition.
enum class ThreadPriority;

// Static access to the current world's scenes (see World for the rules).
class SceneManager {
public:
    static Scene LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperation UnloadSceneAsync(Scene scene);
    static AsyncOperation UnloadSceneAsync(std::string_view name);
    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    // Keep the returned id: RemoveSceneLoaded takes it to identify the callback.
    static int OnSceneLoaded(std::function<void(Scene, LoadSceneMode)> callback);
    static void RemoveSceneLoaded(int id);
    static ThreadPriority backgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(ThreadPriority priority);
    static AsyncOperation UnloadUnusedAssets();
};

}  // namespace engine
