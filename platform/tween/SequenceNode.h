#pragma once

#include <memory>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace engine::tween::detail {

// A timeline of child nodes, each placed at a start time. The playhead (eased by the sequence's
// own ease) moves children boundary by boundary, so callbacks and completions fire in time order
// even when one update jumps far, and a child captures its start values exactly when the
// playhead reaches its start.
//
// A whole-sequence delay is placed like an empty interval before everything placed so far, but
// the empty stretch that still leads the timeline when it plays is the sequence's delay: played
// before the first loop only, with OnStart after it. `delay` and `duration` (one loop) follow
// from the placement.
class SequenceNode final : public TweenNode {
public:
    struct Item {
        std::shared_ptr<TweenNode> node;
        double start = 0.0;
    };

    SequenceNode();

    // Placement; false when the sequence has already begun or the child cannot be nested.
    bool Append(const std::shared_ptr<TweenNode>& child);
    bool Join(const std::shared_ptr<TweenNode>& child);
    bool Insert(double at, const std::shared_ptr<TweenNode>& child);
    bool Prepend(const std::shared_ptr<TweenNode>& child);
    bool AppendInterval(double interval);
    bool PrependInterval(double interval);
    // A whole-sequence delay: every step placed so far moves later, and a join right after it
    // starts at the very beginning.
    bool InsertLeadingDelay(double delay);

    const std::vector<Item>& items() const { return items_; }
    bool CanPlace(const TweenNode& child) const;

    void Rewind() override;
    void MarkKilled(bool fireKill) override;

protected:
    void Startup() override;
    void Evaluate(double legTime, int loopIndex, bool callbacks) override;

private:
    void Place(const std::shared_ptr<TweenNode>& child, double at);
    void ShiftAll(double by);
    // Derives `delay` and `duration` from the placement.
    void SyncTimes();
    double EasedPlayhead(double legTime) const;
    double LegEnd(int loop) const;
    void DriveTo(double target, bool callbacks);
    void StepForward(double cur, double next, bool callbacks);
    void StepBackward(double cur, double next);
    void RewindChildren();

    std::vector<Item> items_;
    std::vector<double> boundaries_;
    float end_ = 0.0f;    // the end of everything placed, delay included
    double lead_ = 0.0;   // the empty stretch at the start left by delays: the sequence's delay
    double lastInsert_ = 0.0;
    double playhead_ = 0.0;
    int currentLoop_ = 0;
};

}  // namespace engine::tween::detail
