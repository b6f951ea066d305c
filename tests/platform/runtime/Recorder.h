#pragma once

#include "platform/runtime/World.h"

#include <functional>
#include <string>
#include <vector>

namespace runtime_tests {

// Shared list of "<object>.<hook>" entries, in the order the hooks ran.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A component that writes every hook it hears into the journal; `onHook` lets a test act inside
// a given hook.
class Recorder : public engine::Component {
public:
    std::function<void(Recorder&, const std::string&)> onHook;
    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void FixedUpdate() override {
        ++fixedUpdates;
        Note("FixedUpdate");
    }
    void LateUpdate() override {
        ++lateUpdates;
        Note("LateUpdate");
    }
    void OnEndOfFrame() override { Note("OnEndOfFrame"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const std::string& hook) {
        Journal().push_back(gameObject().name() + "." + hook);
        if (onHook) onHook(*this, hook);
    }
};

// Journal entries without the per-frame ones, to keep expectations short.
inline std::vector<std::string> LifecycleEntries() {
    std::vector<std::string> out;
    for (const auto& e : Journal()) {
        if (e.ends_with(".Update") || e.ends_with(".FixedUpdate") || e.ends_with(".LateUpdate") ||
            e.ends_with(".OnEndOfFrame"))
            continue;
        out.push_back(e);
    }
    return out;
}

}  // namespace runtime_tests
