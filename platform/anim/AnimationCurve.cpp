/*
 * Evaluates a curve through keyframes by cubic Hermite interpolation. The keys are kept sorted by
 * time with no two at the same time; SetKeys and AddKey uphold this, and the binary searches and
 * the division by segment length depend on it. Evaluate first maps the time into the key range by
 * the wrap modes, then interpolates in the segment found there. The JSON functions store the keys
 * and both wrap modes, and loading goes through the constructor, so file data is put in order too.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/json/Json.h"

namespace engine::anim {

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

// The sort must be stable for the first of two equal times to survive. Keys given at times 1, 0, 1
// end up as the second key followed by the first, and the third is dropped.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), ByTime);
    // Two keys at one time leave the curve undefined there; the first one given stays.
    keys.erase(std::unique(keys.begin(), keys.end(),
                           [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
               keys.end());
    keys_ = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope, so the curve becomes a single key and
    // valueEnd is dropped.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // Giving both inner tangents the same slope makes the cubic a straight line. From 10 at time 0
    // to 20 at time 2 the slope is 5, and time 1 gives 15.
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe(timeStart, valueStart)});
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return Linear(timeStart, value, timeEnd, value);
}

// Returns the index of the new key, or -1 with the curve unchanged when a key already has that
// time.
int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key, ByTime);
    if (at != keys_.end() && at->time == key.time) return -1;
    at = keys_.insert(at, key);
    return static_cast<int>(at - keys_.begin());
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
    if (index < 0 || index >= length()) return -1;
    // Checked before the erase, so a refused move leaves the curve as it was and the AddKey below
    // finds the time free.
    for (int i = 0; i < length(); ++i) {
        if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) return -1;
    }
    keys_.erase(keys_.begin() + index);
    // The index can change: moving key 0 of times 0, 1, 2 to time 1.5 returns 1.
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

// Needs at least one key, which Evaluate checks first.
float AnimationCurve::WrapTime(float time) const {
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float span = last - first;
    if (span <= 0.0f) return first;
    // The wrap modes apply only outside the keys; a time within them takes the Clamp path and
    // comes back unchanged.
    const WrapMode mode = time < first ? preWrap_ : (time > last ? postWrap_ : WrapMode::Clamp);
    switch (mode) {
        case WrapMode::Loop: {
            float r = std::fmod(time - first, span);
            // fmod keeps the sign of the time, so times before the first key need one span added.
            // With keys from 1 to 3, time 0.5 gives -0.5, then 1.5, and maps to 2.5.
            if (r < 0.0f) r += span;
            return first + r;
        }
        case WrapMode::PingPong: {
            float r = std::fmod(time - first, 2.0f * span);
            if (r < 0.0f) r += 2.0f * span;
            // The period is there and back, and its second half runs in reverse. With keys from 1
            // to 3, time 4 gives 3 of 4, which folds to 1 and maps to 2.
            return first + (r <= span ? r : 2.0f * span - r);
        }
        case WrapMode::Clamp:
            break;
    }
    return std::clamp(time, first, last);
}

float AnimationCurve::EvaluateInside(float time) const {
    // The segment whose right key is the first one after `time`.
    auto right = std::upper_bound(keys_.begin(), keys_.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    if (right == keys_.begin()) return keys_.front().value;
    // Reached at exactly the last key's time, where no key lies to the right.
    if (right == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(right - 1);
    const Keyframe& b = *right;
    // An infinite tangent makes a step: the left value holds until the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite basis weights for the two values and two tangents. Tangents are slopes per unit of
    // time, so they are scaled by dt to fit s, which runs from 0 to 1.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

// No keys give 0, and a single key gives its value at any time, whatever the wrap modes.
float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    return EvaluateInside(WrapTime(time));
}

void to_json(nlohmann::json& j, const Keyframe& key) {
    j = nlohmann::json{{"time", key.time}, {"value", key.value}, {"inTangent", key.inTangent},
                       {"outTangent", key.outTangent}};
}

void from_json(const nlohmann::json& j, Keyframe& key) {
    key = Keyframe(j.value("time", 0.0f), j.value("value", 0.0f), j.value("inTangent", 0.0f),
                   j.value("outTangent", 0.0f));
}

void to_json(nlohmann::json& j, const AnimationCurve& curve) {
    // Wrap modes are saved as their enum numbers, so renumbering WrapMode would change the meaning
    // of saved curves.
    j = nlohmann::json{{"keys", curve.keys()},
                       {"preWrapMode", static_cast<int>(curve.preWrapMode())},
                       {"postWrapMode", static_cast<int>(curve.postWrapMode())}};
}

void from_json(const nlohmann::json& j, AnimationCurve& curve) {
    auto wrap = [&](const char* name) {
        const int v = j.value(name, 0);
        // The range is checked before the cast, so an unknown number becomes Clamp and not an
        // invalid enum value.
        return (v >= 0 && v <= 2) ? static_cast<WrapMode>(v) : WrapMode::Clamp;
    };
    curve = AnimationCurve(j.value("keys", std::vector<Keyframe>{}));
    curve.SetPreWrapMode(wrap("preWrapMode"));
    curve.SetPostWrapMode(wrap("postWrapMode"));
}

}  // namespace engine::anim
