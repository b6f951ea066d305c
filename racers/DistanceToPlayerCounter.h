#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/TextLabel.h"

namespace Trevant::Features::LandingGuidance::Scripts {

// The distance from the player's racer to the pool, in whole metres.
class DistanceToPlayerCounter : public engine::Component {
public:
    engine::Ref<engine::ui::TextLabel> _distanceCounterText;
    engine::Ref<engine::Transform> _target;

    void SetTarget(engine::Transform* target) { _target = target; }
    void Show();
    void Hide();
    // The player's physics body; null without the player or its racer.
    engine::Transform* PlayerTransform();

protected:
    void Update() override;

private:
    engine::Ref<engine::Transform> _playerTransform;
};

}  // namespace Trevant::Features::LandingGuidance::Scripts
