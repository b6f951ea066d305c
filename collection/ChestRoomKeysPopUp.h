#pragma once

#include <memory>
#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "ui/transitions/UITransitionParams.h"
#include "ui/views/UIView.h"

namespace engine {
class GameObject;
namespace render {
class ParticleSystem;
}  // namespace render
namespace ui {
class RectTransform;
}  // namespace ui
}  // namespace engine

// The race HUD's count of chest-room keys held: slides in at a normal race's start and again, with
// a burst on the new key, when a key is found.
class ChestRoomKeysPopUp : public Trevant::UISystem::UIView {
public:
    std::vector<engine::Ref<engine::GameObject>> keyImages;
    engine::Ref<engine::ui::RectTransform> inPosition;
    engine::Ref<engine::ui::RectTransform> outPosition;
    engine::Ref<engine::render::ParticleSystem> _particles;

    void Show();
    void AddKey(int keys);
    // Keys shown (the images that are active).
    int ShownKeys() const;

protected:
    void OnDestroy() override;

private:
    engine::Routine Burst(int image);
    void OpenSide();

    Trevant::UISystem::Transitions::UITransitionParamsPtr sideParams;
    // One subscription however often the HUD shows the counter.
    engine::Subscription keyCollected;
};
