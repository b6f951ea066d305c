/*
 * Plays child tweens on one timeline by moving a playhead and sending each child its own local
 * time. Placement is open only until the sequence begins, and `delay` and `duration` are derived
 * from it. Startup then gathers the times at which children start, finish their delay or end, and
 * Evaluate turns loop and leg time into playhead moves that stop at those times. A child's
 * callback may kill the sequence, so `active` is tested again after children run.
 */
#include "platform/tween/SequenceNode.h"

#include <algorithm>

#include "platform/runtime/Log.h"

namespace engine::tween::detail {

SequenceNode::SequenceNode() : TweenNode(Kind::Sequence) {
    ease = Ease::Linear;
}

bool SequenceNode::CanPlace(const TweenNode& child) const {
    if (begun || !active) return false;
    if (!child.active || child.begun || child.parent != nullptr || &child == this) return false;
    // A nested child was refused above, so this catches the outermost ancestor; placing it here
    // would make a cycle in which nodes own and drive each other.
    for (const SequenceNode* p = parent; p != nullptr; p = p->parent) {
        if (p == &child) return false;
    }
    return true;
}

void SequenceNode::Place(const std::shared_ptr<TweenNode>& child, double at) {
    // This comes before FullDuration is read, so the end is worked out from a single loop.
    if (child->Endless()) {
        Log::Warning("A tween with endless loops inside a sequence plays its loop once");
        child->loops = 1;
    }
    child->parent = this;
    at = std::max(0.0, at);
    items_.push_back({child, at});
    end_ = static_cast<float>(std::max(static_cast<double>(end_), at + child->FullDuration()));
    // A child placed inside the delay shortens it: with a lead of 1, an insert at 0.25 leaves a
    // delay of 0.25 and the rest joins the loop.
    lead_ = std::min(lead_, at);
    lastInsert_ = at;
    SyncTimes();
}

bool SequenceNode::Append(const std::shared_ptr<TweenNode>& child) {
    if (!child || !CanPlace(*child)) return false;
    Place(child, end_);
    return true;
}

bool SequenceNode::Join(const std::shared_ptr<TweenNode>& child) {
    if (!child || !CanPlace(*child)) return false;
    Place(child, lastInsert_);
    return true;
}

bool SequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& child) {
    if (!child || !CanPlace(*child)) return false;
    Place(child, at);
    return true;
}

bool SequenceNode::Prepend(const std::shared_ptr<TweenNode>& child) {
    if (!child || !CanPlace(*child)) return false;
    // Place cuts an endless child to one loop only afterwards, so the room for it is measured here
    // as its delay plus one loop.
    ShiftAll(child->Endless() ? static_cast<double>(child->delay + child->duration) : child->FullDuration());
    Place(child, 0.0);
    return true;
}

bool SequenceNode::AppendInterval(double interval) {
    if (begun || !active) return false;
    // Taken before the end grows, so a following Join starts together with the interval.
    lastInsert_ = end_;
    end_ = static_cast<float>(end_ + std::max(0.0, interval));
    SyncTimes();
    return true;
}

bool SequenceNode::PrependInterval(double interval) {
    if (begun || !active) return false;
    ShiftAll(std::max(0.0, interval));
    lead_ = 0.0;  // an interval is part of every loop
    lastInsert_ = 0.0;
    SyncTimes();
    return true;
}

bool SequenceNode::InsertLeadingDelay(double delay) {
    if (begun || !active) return false;
    const double by = std::max(0.0, delay);
    ShiftAll(by);
    // A 2 s child at 0 with a delay of 1 moves to 1; the end becomes 3, the lead 1, and SyncTimes
    // gives delay 1 and duration 2.
    lead_ += by;
    lastInsert_ = 0.0;
    SyncTimes();
    return true;
}

void SequenceNode::ShiftAll(double by) {
    for (Item& item : items_) item.start += by;
    end_ = static_cast<float>(end_ + by);
}

void SequenceNode::SyncTimes() {
    delay = static_cast<float>(lead_);
    duration = static_cast<float>(static_cast<double>(end_) - lead_);
}

void SequenceNode::Startup() {
    boundaries_.clear();
    boundaries_.reserve(items_.size() * 3);
    for (const Item& item : items_) {
        boundaries_.push_back(item.start);
        boundaries_.push_back(item.start + item.node->delay);
        boundaries_.push_back(item.start + item.node->FullDuration());
    }
    std::sort(boundaries_.begin(), boundaries_.end());
    boundaries_.erase(std::unique(boundaries_.begin(), boundaries_.end()), boundaries_.end());
    playhead_ = lead_;
    currentLoop_ = 0;
}

// Loops run over the placed timeline after the delay.
double SequenceNode::EasedPlayhead(double legTime) const {
    if (duration <= 0.0f) return lead_;
    if (ease == Ease::Linear && !customEase) return lead_ + legTime;
    // An eased value outside 0 to 1 moves the playhead past an end: 1.1 on a 2 s loop without lead
    // gives 2.2.
    return lead_ + static_cast<double>(duration) * EaseAt(legTime);
}

double SequenceNode::LegEnd(int loop) const {
    const bool backLeg = loopType == LoopType::Yoyo && (loop % 2) == 1;
    return EasedPlayhead(backLeg ? 0.0 : static_cast<double>(duration));
}

void SequenceNode::Evaluate(double legTime, int loopIndex, bool callbacks) {
    if (loopIndex < currentLoop_) {
        // Moved back across a loop boundary (Goto or a rewinding parent): replay from the start.
        RewindChildren();
        playhead_ = lead_;
        currentLoop_ = 0;
        callbacks = false;
    }
    while (currentLoop_ < loopIndex) {
        // Finishes each skipped loop first, so a large jump still takes its children to the end of
        // that leg. A yoyo leaves them there, since the next leg starts from that point.
        DriveTo(LegEnd(currentLoop_), callbacks);
        if (!active) return;
        ++currentLoop_;
        if (loopType != LoopType::Yoyo) {
            RewindChildren();
            playhead_ = lead_;
        }
    }
    DriveTo(EasedPlayhead(legTime), callbacks);
}

void SequenceNode::DriveTo(double target, bool callbacks) {
    double cur = playhead_;
    // An equal target still takes one step, which lets children placed right at the playhead
    // begin. Moving from 0 to 1.5 with boundaries 0, 1 and 2 steps to 1, then to 1.5.
    if (target >= cur) {
        for (;;) {
            auto it = std::upper_bound(boundaries_.begin(), boundaries_.end(), cur);
            const double next = (it != boundaries_.end() && *it < target) ? *it : target;
            StepForward(cur, next, callbacks);
            if (!active) return;
            playhead_ = cur = next;
            if (cur >= target) break;
        }
    } else {
        for (;;) {
            auto it = std::lower_bound(boundaries_.begin(), boundaries_.end(), cur);
            const double next = (it != boundaries_.begin() && *(it - 1) > target) ? *(it - 1) : target;
            StepBackward(cur, next);
            if (!active) return;
            playhead_ = cur = next;
            if (cur <= target) break;
        }
    }
}

void SequenceNode::StepForward(double /*cur*/, double next, bool callbacks) {
    // Running children first, then those waiting out their own delay, then the ones reached now,
    // so a child starting at a boundary captures what the children ending there left behind.
    for (int group = 0; group < 3; ++group) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            TweenNode& child = *item.node;
            if (!child.active || item.start > next) continue;
            const int childGroup = !child.begun ? 2 : (child.started ? 0 : 1);
            if (childGroup != group || (child.begun && child.complete)) continue;
            child.begun = true;
            child.GoTo(next - item.start, callbacks);
            if (!active) return;
        }
    }
}

void SequenceNode::StepBackward(double cur, double next) {
    // Reverse order undoes the latest placed child first, so where two drive the same value the
    // earlier one writes last.
    for (std::size_t i = items_.size(); i-- > 0;) {
        Item& item = items_[i];
        TweenNode& child = *item.node;
        if (!child.active || !child.begun || item.start > cur) continue;
        const double local = next - item.start;
        if (local <= 0.0) {
            child.Rewind();
        } else {
            child.GoTo(local, false);
        }
        if (!active) return;
    }
}

void SequenceNode::RewindChildren() {
    for (std::size_t i = items_.size(); i-- > 0;) {
        TweenNode& child = *items_[i].node;
        if (child.active && child.begun) child.Rewind();
    }
}

void SequenceNode::Rewind() {
    RewindChildren();
    playhead_ = lead_;
    currentLoop_ = 0;
    // `begun` is not reset, so a rewound sequence still refuses new children.
    position = 0.0;
    completedLoops = 0;
    complete = false;
}

void SequenceNode::MarkKilled(bool fireKill) {
    if (!active) return;
    TweenNode::MarkKilled(fireKill);
    // Children are passed false whatever the sequence was asked; the test above keeps an inactive
    // sequence from passing the call on again.
    for (Item& item : items_) item.node->MarkKilled(false);
}

}  // namespace engine::tween::detail

