#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/CanvasGroup.h"

class PlayerProfile;
namespace Controller {
class CharController;
}

// The name and flag label floating above a bot; it fades in as the camera comes close.
class CharPositionIndicatorController : public engine::Component {
public:
    engine::Ref<engine::GameObject> profileContainer;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<Controller::CharController> charController;

    void UpdateProfile(const PlayerProfile* profile, Controller::CharController* racer);

protected:
    void Update() override;
};
