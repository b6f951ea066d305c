#pragma once

#include <string_view>

#include "platform/json/Json.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace Controller {
class CharController;
}

// The race's follow camera as the game builds it: the rig with its inertia pivot, the game camera
// and the effect camera, the particle effects mounted on the camera and the speed effects, in one
// template per gameplay group; and the camera-facing parts of the racers.
namespace CameraAssembly {

// Designer values of the camera's lens and of the speed effects on the player's racer
// (data/racers/CameraRig.json); the follow tuning is in CameraController.json.
struct CameraRig {
    float fieldOfView = 70.0f;
    float farClipPlane = 1000.0f;
    // Most speed lines on the screen at once.
    int speedLinesMaxParticles = 40;
    // The player's speed particles: emission per second and lifetime at scale 1.
    float playerParticlesRate = 30.0f;
    float playerParticlesLifetime = 0.4f;

    SD_JSON_RECORD(CameraRig, fieldOfView, farClipPlane, speedLinesMaxParticles, playerParticlesRate,
                   playerParticlesLifetime)

    static constexpr std::string_view DataFile = "racers/CameraRig.json";
    static CameraRig Load();
};

// "CameraController" (race events zoom the field of view) and "CameraControllerSliding" (the
// speed drives it), the templates the start-up loader instantiates by the gameplay group.
void RegisterTemplates(engine::World& world);

// Every racer's distance reading from the camera, which its label and the start boost read.
void AddCameraDistance(Controller::CharController& racer);

// The speed effects on the player's racer: its animation speed and its speed particles, trail
// and texture scroll on the tube.
void AddPlayerSpeedEffects(Controller::CharController& racer);

}  // namespace CameraAssembly
