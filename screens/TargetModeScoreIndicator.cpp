/*
 * Keeps a world-space score text at a size that depends on its camera distance, and registers the
 * template it is built from. The text mesh is looked up when first needed; LateUpdate finds the
 * camera and then rescales the label every frame.
 */
#include "screens/TargetModeScoreIndicator.h"

#include <cmath>

#include "platform/render/TextMesh.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Transform.h"
#include "ui/CameraUtils.h"

namespace Marquel::UI::View {

void TargetModeScoreIndicator::Awake() { FindLabel(); }

// Owners may set the text before this component's own creation hook has run.
engine::render::TextMesh* TargetModeScoreIndicator::FindLabel() {
    if (!label) label = GetComponentInChildren<engine::render::TextMesh>(true);
    return label.get();
}

std::string TargetModeScoreIndicator::Text() const {
    // A const method can't cache the label, so it searches anew while none is stored.
    const engine::render::TextMesh* text = label ? label.get() : GetComponentInChildren<engine::render::TextMesh>(true);
    return text ? text->text() : std::string();
}

void TargetModeScoreIndicator::SetText(std::string_view text) {
    if (engine::render::TextMesh* mesh = FindLabel()) mesh->SetText(text);
}

void TargetModeScoreIndicator::Show() {
    gameObject().SetActive(true);
    SetEnabled(true);
}

void TargetModeScoreIndicator::Hide() {
    gameObject().SetActive(false);
    SetEnabled(false);
}

void TargetModeScoreIndicator::LateUpdate() {
    // The camera is looked up again once the stored one has been destroyed.
    if (!hasCamera || !mainCameraTransform) {
        engine::Transform* camera = nullptr;
        hasCamera = CameraUtils::TryGetMainCameraTransform(camera);
        mainCameraTransform = camera;
        if (!hasCamera) return;
    }
    Rescale();
}

// With no rotation and a local scale of 1, the inverse matrix carries just the parents' influence,
// which then cancels out of the final size. Under a parent scaled by 2, a camera 16 away gives s =
// 4 and a local scale of 2, so the world scale is 4. The rotation is put back last.
void TargetModeScoreIndicator::Rescale() {
    engine::Transform& t = transform();
    const engine::Quaternion kept = t.rotation();
    t.SetRotation(engine::Quat::identity);
    t.SetLocalScale(engine::Vector3(1.0f));
    engine::Matrix4x4 toLocal = t.worldToLocalMatrix();
    toLocal[3] = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    const float s = std::sqrt(glm::distance(mainCameraTransform->position(), t.position()));
    t.SetLocalScale(engine::Vector3(toLocal * glm::vec4(s, s, s, 0.0f)));
    t.SetRotation(kept);
}

engine::Template ScoreIndicatorTemplate(engine::TemplateRegistry& registry) {
    constexpr std::string_view name = "TargetModeScoreIndicator";
    if (engine::Template found = registry.Find(name)) return found;
    // The text is added first, so the indicator's label lookup has something to find.
    return registry.Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::render::TextMesh>();
        root.AddComponent<TargetModeScoreIndicator>();
    });
}

}  // namespace Marquel::UI::View
