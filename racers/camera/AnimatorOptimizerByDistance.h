#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class DistanceFromCamera;
namespace Controller {
class CharacterVisualContainer;
}
namespace engine::anim {
class Animator;
}

// Switches a racer's animator off while the racer is far from the camera rig, and on again as it
// comes near, from the race start to the race end.
class AnimatorOptimizerByDistance : public engine::Component {
public:
    engine::Ref<DistanceFromCamera> distanceFromCamera;
    engine::Ref<Controller::CharacterVisualContainer> characterVisualContainer;
    // The racer's animator, found once the model has one.
    engine::Ref<engine::anim::Animator> animator;
    bool isActivated = false;

    void SetAnimatorActive(bool value);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnRaceStart();
    void OnGameCompleted();
};
