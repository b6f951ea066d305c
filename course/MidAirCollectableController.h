#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The glider pickup hanging in the air beside the course; the player who flies through it opens
// the glider.
class MidAirCollectableController : public engine::Component {
public:
    // Seconds the collect effect plays before the pickup goes.
    static constexpr float DestroyDelay = 3.0f;

    engine::Ref<engine::GameObject> visualContainer;
    engine::Ref<engine::GameObject> OldGlider;
    engine::Ref<engine::GameObject> NewGlider;
    engine::Ref<engine::GameObject> GlowFX;
    engine::Ref<engine::GameObject> OldSunWrapper;
    engine::Ref<engine::GameObject> NewSunWrapper;
    engine::Ref<engine::Transform> BackgroundSun;
    engine::Ref<engine::GameObject> CollectEffects;

    // Raises the glider taken event and plays the collect effect where the racer's body is.
    void Collect(engine::Transform& charRigid);
    bool Taken() const { return _taken; }

protected:
    void Start() override;

private:
    engine::Routine FaceCameraRoutine();

    engine::PerInstance<engine::RoutineHandle> _faceCamera;
    bool _taken = false;
};
