#pragma once

#include "platform/runtime/Component.h"

// A racer's distance from the camera rig, refreshed every frame while the race runs and the game
// camera is on; it freezes otherwise.
class DistanceFromCamera : public engine::Component {
public:
    float _distanceFromCamera = 0.0f;

    float GetDistanceFromCamera() const { return _distanceFromCamera; }

protected:
    void Update() override;
};
