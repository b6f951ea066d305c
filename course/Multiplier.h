#pragma once

#include "platform/physics/ITriggerReceiver.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine::render {
class TextMesh;
}

// A coin-multiplier gate: the first racer through it raises its coin multiplier, and the gate
// bursts and shrinks away.
class Multiplier : public engine::Component, public engine::physics::ITriggerReceiver {
public:
    // How long the gate takes to shrink to nothing.
    static constexpr float ShrinkSeconds = 0.3f;

    engine::Ref<engine::render::TextMesh> multiplerText;
    bool isTriggered = false;

    void OnTriggerEnter(engine::physics::Collider& other) override;

protected:
    void Start() override;
};
