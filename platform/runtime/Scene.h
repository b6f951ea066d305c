#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A handle to a loaded scene. It stays copyable after the scene is unloaded; it then reads as not
// loaded, with an empty name and no roots.
class Scene {
public:
    Scene() = default;

    bool IsValid() const;
    const std::string& name() const;
    bool isLoaded() const;
    int handle() const { return handle_; }
    int rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    void GetRootGameObjects(std::vector<GameObject*>& out) const;

    friend bool operator==(const Scene&, const Scene&) = default;

private:
    friend class World;
    friend class GameObject;
    explicit Scene(int handle) : handle_(handle) {}
    int handle_ = 0;
};

}  // namespace engine
