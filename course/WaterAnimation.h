#pragma once

#include <memory>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class TubeSceneController;

namespace engine::render {
class Material;
class MeshRenderer;
}  // namespace engine::render

// The water surface of a tube piece: wears the tube colouring's water material and scrolls its
// texture down the piece, unless the animated water shader is on (it animates by itself).
class WaterAnimation : public engine::Component {
public:
    float _time = 0.0f;
    engine::Ref<TubeSceneController> _tube;
    engine::Ref<engine::render::MeshRenderer> meshRenderer;
    float speed = 1.0f;

    // The animated water material while the debug water-shader switch is on, else the plain one.
    std::shared_ptr<engine::render::Material> GetMaterial() const;
    void SetMaterial();
    void FixPosition();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
};
