#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace engine {
class GameObject;
class Transform;
namespace render {
class Camera;
}
namespace ui {
class Canvas;
}
}  // namespace engine

// Captures one icon picture per character model in the scene, each alone in front of the capture
// camera on a transparent background, into the capture folder Img/CharacterIcons/ of the app's
// data folder. Pressing S starts a run.
class Screenshotter : public engine::Component {
public:
    static constexpr const char* CaptureFolder = "Img/CharacterIcons";

    int width = 256;
    int height = 256;
    engine::Ref<engine::Transform> left;
    engine::Ref<engine::Transform> right;
    engine::Ref<engine::Transform> up;
    engine::Ref<engine::Transform> down;
    engine::Ref<engine::ui::Canvas> canvas;
    std::vector<engine::Ref<engine::GameObject>> targets;
    std::string nameOfTarget;
    bool grab2 = false;

    // The file of a model's icon inside the app's data folder, or nothing for a name that could
    // leave the capture folder (empty, a path separator or "..").
    static std::optional<std::string> IconFile(std::string_view modelName);

    engine::Routine Grabbing();
    // Writes the captured picture of the current target; false when refused or not written.
    bool WriteIcon(const std::vector<std::uint8_t>& png) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPostRender();

    engine::Ref<engine::render::Camera> _camera;
    engine::PerInstance<engine::Subscription> _postRender;
};
