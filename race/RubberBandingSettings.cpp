/*
 * Loads the rubber-banding designer values from their data file and turns key lists into animation
 * curves.
 */
#include "race/RubberBandingSettings.h"

#include "core/utils/DataFile.h"

engine::anim::AnimationCurve RubberBandingSettings::Curve(const std::vector<Key>& keys) {
    // Keys keep their list order; an empty list gives no keyframes.
    std::vector<engine::anim::Keyframe> frames;
    frames.reserve(keys.size());
    for (const Key& k : keys) frames.emplace_back(k.time, k.value, k.inTangent, k.outTangent);
    return engine::anim::AnimationCurve(std::move(frames));
}

RubberBandingSettings RubberBandingSettings::Load() {
    return Trevant::Common::Utils::LoadDataFile<RubberBandingSettings>("RubberBandingSettings", DataFile);
}
