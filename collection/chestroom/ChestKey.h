#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

// The chest-room key a racer may carry; hidden until the chest room hands it to a bot. Knocking
// that bot out collects it.
class ChestKey : public engine::Component {
public:
    engine::Ref<engine::GameObject> collectFX;

    void Activate() { shown = true; }
    void Deactive() { shown = false; }
    bool IsActive() const { return shown; }
    // Plays the collect effect, detached from the racer, for 2 s.
    void Collect();

private:
    bool shown = false;
};
