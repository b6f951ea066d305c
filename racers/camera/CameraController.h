#pragma once

#include <functional>

#include "core/SingletonMB.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/Tween.h"

namespace Controller {
class CharController;
}

// The race's follow camera. Its own transform is the rig placed on the followed racer's course
// point; the game camera is a child of the rig. Only the members the racers call are here yet.
class CameraController : public SingletonMB<CameraController> {
public:
    // The game camera, child of the rig.
    engine::Ref<engine::render::Camera> camera;
    // The followed racer and its path follower's transform (the racer's point on the course).
    engine::Ref<Controller::CharController> characterController;
    engine::Ref<engine::Transform> playerSplineFollowerGo;

    bool cameraIsShaking = false;
    // The follow step runs only while set.
    bool isCameraFollowing = false;
    // Set while the automatic revive moves the rig; the follow step is skipped meanwhile.
    bool isReviveCamera = false;
    // The local position the game camera eases towards; a shake returns the camera here.
    engine::Vector3 cameraLocalPositionTarget{0.0f};
    engine::tween::Sequence cameraShakeSeq;

    void SetCameraTarget(Controller::CharController* charController, engine::Transform* splineFollower);
    bool IsCharacterCameraTarget(const Controller::CharController* charController) const;
    void SetFollowFunction() { isCameraFollowing = true; }

    // The automatic revive: after the death delay the rig moves and turns onto the course point.
    void SetReviveTween();

    // The camera states of the race, as far as the race flow sets them; the views, poses and their
    // tweens come with the follow camera.
    bool camEnabled = true;
    // Start view before a race.
    void InitCamera() { camEnabled = true; }
    // Play pressed: the level start view, not following yet.
    void StartCamera() { isCameraFollowing = false; }
    void SwitchToPlayCamera() { isCameraFollowing = true; }
    // The game-over view when the revive screen opens.
    void GameOverCamera() {}
    void Stop() {}
    void ResetCamera() {}
    void ResetRotation(bool isSmooth) { (void)isSmooth; }
    // Start of the automatic revive.
    void SetIsRevive() { isReviveCamera = true; }
    // Enables or disables the game camera.
    void SetCameraActive(bool isActive) {
        if (auto* c = camera.get()) c->SetEnabled(isActive);
    }
    // Shakes the game camera's position, then returns it to its local target and runs onComplete.
    void ShakeCameraOnBoost(float duration, float strength, int vibrato, float randomness,
                            std::function<void()> onComplete);

private:
    void Shake(float duration, float strength, int vibrato, float randomness, std::function<void()> onComplete);
};
