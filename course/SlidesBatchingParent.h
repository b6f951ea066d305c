#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

class BatchingParent;

// On the object under which the course generator builds its tube pieces: after every course build
// it gathers each piece's water surface and tube mesh into two batching groups.
class SlidesBatchingParent : public engine::Component {
public:
    engine::Ref<BatchingParent> WaterBatch;
    engine::Ref<BatchingParent> SlidesBatch;

    // Refills both groups from the current pieces.
    void CollectGroups();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool subscribed = false;
};
