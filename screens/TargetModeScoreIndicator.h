#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

namespace engine {
class TemplateRegistry;
namespace render {
class TextMesh;
}  // namespace render
}  // namespace engine

namespace Marquel::UI::View {

// A floating score label in the world: it grows with the square root of its distance to the
// camera, so it stays readable.
class TargetModeScoreIndicator : public engine::Component {
public:
    engine::Ref<engine::render::TextMesh> label;
    engine::Ref<engine::Transform> mainCameraTransform;
    bool hasCamera = false;

    std::string Text() const;
    void SetText(std::string_view text);
    void Show();
    void Hide();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::render::TextMesh* FindLabel();
    void Rescale();
};

// Holds the indicator template of a target course.
class TargetModeScoreIndicatorContainer : public engine::Component {
public:
    engine::Template indicatorTemplate;
};

// The indicator template ("TargetModeScoreIndicator": a 3D text with its indicator), registered on
// first use.
engine::Template ScoreIndicatorTemplate(engine::TemplateRegistry& registry);

}  // namespace Marquel::UI::View
