#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"

// The player's blob shadow, shown and following the racer while it is in the air; not used when
// the landing indicator shows its own shadow.
class PlayerBlobShadowProjectorManager : public engine::Component {
public:
    engine::Ref<engine::Transform> playerBlobShadowProjectorRootTransform;
    engine::Ref<engine::Transform> playerPositionTransform;
    bool mustAlign = false;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Show(bool show);

    engine::PerInstance<engine::Subscription> subscription_;
};
