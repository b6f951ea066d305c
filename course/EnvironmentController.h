#pragma once

#include "platform/runtime/Component.h"

class TubeSceneController;

// The scenery piece of a world's start or finish scene. It attaches itself to the loaded world
// when its scene starts, which places it at its end of the course.
class EnvironmentController : public engine::Component {
public:
    // The piece belongs at the course start, else at the finish.
    bool isStartEnvironment = false;

    // Takes the tube's world position and rotation; without a tube it stays where it is.
    void SetPosition(const TubeSceneController* tubeSceneController);

protected:
    void Start() override;
};
