#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/TextLabel.h"

// An on-screen speed readout for tuning: the straight-line speed of a transform (by default the
// player's physics body) over the last `sampleDuration` seconds, refreshed every `updateInterval`.
class TransformSpeedTracker : public engine::Component {
public:
    float sampleDuration = 0.5f;
    float updateInterval = 0.2f;
    engine::Ref<engine::ui::TextLabel> speedText;
    // Followed instead of the player's body when set.
    engine::Ref<engine::Transform> target;
    float lastUpdateTime = 0.0f;

    // World units per second.
    float Speed() const { return speed_; }
    int SampleCount() const { return count_; }

protected:
    void Update() override;

private:
    engine::Transform* Target() const;
    void Push(const engine::Vector3& position, float time);
    void DropFront();
    int Index(int i) const { return (head_ + i) % static_cast<int>(times_.size()); }

    // Ring buffers of the samples: they grow only while the frame rate asks for more room.
    std::vector<engine::Vector3> positions_;
    std::vector<float> times_;
    int head_ = 0;
    int count_ = 0;
    float speed_ = 0.0f;
};
