#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"

// Marks where the audio ad's logo goes: placed by the remote record, hidden when audio ads are off.
class AudioAdsPositionController : public engine::Component {
protected:
    void Start() override;

private:
    static engine::Routine Place(engine::Ref<AudioAdsPositionController> self);
};
