#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Template.h"

// The installer of "Preload": builds the publisher kit's offline gate, kept for the whole run.
class MainInstaller : public engine::Component {
public:
    engine::Template NewPlaneModeControllerView;

protected:
    void Awake() override;
};
