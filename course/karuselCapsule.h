#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Routine.h"

// A capsule hung on a turning carousel: it keeps the world orientation it started with.
class karuselCapsule : public engine::Component {
protected:
    void Start() override;

private:
    engine::Routine KeepOrientation();
};
