#pragma once

#include <memory>

#include "platform/render/Material.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Image.h"

namespace Trevant::UISystem::Transitions {

// The full-screen circular wipe on an image: its own material of the wipe shader, fed every
// frame with the wipe value, the soft edge and the image's colour.
class CircularTransition : public engine::Component {
public:
    static constexpr const char* ShaderName = "Custom/CircularTransition";
    static constexpr bool Duplicable = false;

    float Value = 0.5f;
    float Smoothness = 0.1f;

    // Clamped to 0..1, stored and pushed to the material.
    void SetValue(float value);
    void SetSmoothness(float smoothness);
    const std::shared_ptr<engine::render::Material>& material() const { return _material; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateProperties();

    engine::Ref<engine::ui::Image> _image;
    std::shared_ptr<engine::render::Material> _material;
    int _valueId = 0;
    int _smoothnessId = 0;
    int _colorId = 0;
};

}  // namespace Trevant::UISystem::Transitions
