#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Canvas.h"
#include "racers/DistanceToPlayerCounter.h"

namespace Trevant::Features::LandingGuidance::Scripts {

// Sets up the pool's world-space canvas that carries the counter.
class PoolLandingGuidance : public engine::Component {
public:
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::Transform> _poolCenter;
    engine::Ref<DistanceToPlayerCounter> _counter;

protected:
    void Start() override;
};

}  // namespace Trevant::Features::LandingGuidance::Scripts
