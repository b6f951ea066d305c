#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace engine::render {
class Material;
}

// The glow of the finish area: it brightens as the player comes within range.
class HighlightFinish : public engine::Component {
public:
    // The glow's full strength, reached at the far distance.
    static constexpr float MaxGlow = 0.8f;

    engine::Vector2 minMaxRange{0.0f, 1.0f};  // near and far distance
    engine::Ref<engine::Transform> player;
    std::shared_ptr<engine::render::Material> material;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine FindPlayer();
};
