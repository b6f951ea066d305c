#pragma once

#include <string>

#include "platform/runtime/Task.h"

namespace Trevant::Common::Utils {

// Loads and unloads one named scene additively and remembers whether it is loaded.
class SceneLoader {
public:
    explicit SceneLoader(std::string sceneName) : _sceneName(std::move(sceneName)) {}

    // Loads the scene at once; nothing when loaded already.
    void Load();
    // Loads in the background and completes once the scene is in; completes at once when it is
    // loaded already, has no name, or cannot be loaded (each logged except the first).
    engine::Task<void> LoadAsync();
    // Starts a background unload and counts the scene as unloaded at once.
    void Unload();
    // Completes when the background unload has.
    engine::Task<void> UnloadAsync();

    bool IsLoaded() const { return _isLoaded; }
    const std::string& SceneName() const { return _sceneName; }

private:
    bool HasName() const;

    std::string _sceneName;
    bool _isLoaded = false;
};

}  // namespace Trevant::Common::Utils
