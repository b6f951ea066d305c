/*
 * Measures speed from a sliding window of timed positions. Each frame of a started game adds a
 * sample and drops those older than the window; at a slower pace the oldest and newest are
 * compared and the label is rewritten. Positions and times sit in parallel ring buffers that share
 * one head and count.
 */
#include "racers/TransformSpeedTracker.h"

#include "platform/runtime/Time.h"
#include "platform/system/Format.h"
#include "platform/system/Mathf.h"
#include "race/GameManager.h"
#include "racers/CharRigidController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"

// A configured target wins; otherwise the chain from the player to its physics body is followed,
// giving null if a link is absent.
engine::Transform* TransformSpeedTracker::Target() const {
    if (engine::Transform* configured = target.get()) return configured;
    const PlayerController* glue = PlayerController::Instance();
    const Controller::PlayerCharController* racer = glue ? glue->characterController.get() : nullptr;
    Controller::CharRigidController* body = racer ? racer->charRigidController.get() : nullptr;
    return body ? &body->transform() : nullptr;
}

void TransformSpeedTracker::Push(const engine::Vector3& position, float time) {
    // Also true for the first sample, when both are 0, so the buffer has a size before Index
    // divides by it.
    if (count_ == static_cast<int>(times_.size())) {
        // Unroll into a larger buffer, oldest first.
        std::vector<engine::Vector3> positions;
        std::vector<float> times;
        // Room goes 32, 64, 128 and so on.
        const int capacity = count_ == 0 ? 32 : count_ * 2;
        positions.reserve(capacity);
        times.reserve(capacity);
        for (int i = 0; i < count_; ++i) {
            positions.push_back(positions_[Index(i)]);
            times.push_back(times_[Index(i)]);
        }
        // Index wraps by the vector's size, not its capacity, so the spare slots must really
        // exist.
        positions.resize(capacity);
        times.resize(capacity);
        positions_ = std::move(positions);
        times_ = std::move(times);
        head_ = 0;
    }
    // The slot after the newest sample, wrapped: head 30 with 3 samples in 32 slots gives 1.
    const int slot = Index(count_);
    positions_[slot] = position;
    times_[slot] = time;
    ++count_;
}

void TransformSpeedTracker::DropFront() {
    // Moves the head before lowering the count; the old values stay until overwritten.
    head_ = Index(1);
    --count_;
}

void TransformSpeedTracker::Update() {
    engine::ui::TextLabel* label = speedText.get();
    const engine::Transform* followed = Target();
    if (!followed || !*GameManager::GameStarted) {
        if (label) label->SetText("");
        return;
    }
    const float now = engine::Time::time();
    Push(followed->position(), now);
    while (count_ > 0 && now - times_[head_] > sampleDuration) DropFront();

    // Sampling above runs each frame; only the calculation and the text wait for the interval.
    if (now - lastUpdateTime < updateInterval) return;
    if (count_ >= 2) {
        const int newest = Index(count_ - 1);
        const float span = times_[newest] - times_[head_];
        // Guards the division when the samples carry the same time.
        if (span > 0.0f) {
            // Uses the two end points alone: 6 units apart over 0.5 s gives 12, and a curved path
            // reads lower than the distance travelled.
            speed_ = engine::Vec::Distance(positions_[newest], positions_[head_]) / span;
            if (label) label->SetText(engine::system::Format("Speed: {0} u/s", engine::Mathf::RoundToInt(speed_)));
        }
    }
    lastUpdateTime = now;
}
