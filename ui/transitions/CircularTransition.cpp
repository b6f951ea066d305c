/*
 * Keeps a material in step with Value, Smoothness and the image's colour. Awake creates it and
 * resolves the property ids before the first push; the setters and Update push again.
 */
#include "ui/transitions/CircularTransition.h"

#include "platform/render/Shader.h"
#include "platform/runtime/Math.h"

namespace Trevant::UISystem::Transitions {

void CircularTransition::Awake() {
    _image = GetComponent<engine::ui::Image>();
    _material = engine::render::Material::Create(ShaderName);
    if (_image) _image->SetMaterial(_material);
    _valueId = engine::render::Shader::PropertyToID("_Value");
    _smoothnessId = engine::render::Shader::PropertyToID("_Smoothness");
    _colorId = engine::render::Shader::PropertyToID("_Color");
    UpdateProperties();
}

// Picks up changes that bypass the setters, such as a new image colour or a direct, unclamped
// write to Value.
void CircularTransition::Update() { UpdateProperties(); }

void CircularTransition::OnDestroy() {
    if (_material) _material->Destroy();
    _material.reset();
}

void CircularTransition::SetValue(float value) {
    Value = engine::Mathf::Clamp01(value);
    UpdateProperties();
}

void CircularTransition::SetSmoothness(float smoothness) {
    Smoothness = engine::Mathf::Clamp01(smoothness);
    UpdateProperties();
}

void CircularTransition::UpdateProperties() {
    // Before Awake and after OnDestroy there is no material, so the setters then only store their
    // value.
    if (!_material) return;
    _material->SetFloat(_valueId, Value);
    _material->SetFloat(_smoothnessId, Smoothness);
    if (_image) _material->SetColor(_colorId, _image->color());
}

}  // namespace Trevant::UISystem::Transitions
