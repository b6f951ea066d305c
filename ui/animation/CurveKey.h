#pragma once

#include <utility>
#include <vector>

#include "platform/anim/AnimationCurve.h"
#include "platform/json/Json.h"

namespace Trevant::Common::Animation {

// One key of a designer curve: the value at a time and the slopes on either side of it.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    SD_JSON_RECORD(CurveKey, time, value, inTangent, outTangent)
};

// The curve a designer's keys describe.
inline engine::anim::AnimationCurve ToCurve(const std::vector<CurveKey>& curveKeys) {
    std::vector<engine::anim::Keyframe> keys;
    keys.reserve(curveKeys.size());
    for (const CurveKey& key : curveKeys) keys.emplace_back(key.time, key.value, key.inTangent, key.outTangent);
    return engine::anim::AnimationCurve(std::move(keys));
}

}  // namespace Trevant::Common::Animation
