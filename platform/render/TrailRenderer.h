#pragma once

#include "platform/render/Renderer.h"

namespace engine::render {

// A trail left behind a moving object; headless only its settings are kept.
class TrailRenderer final : public Renderer {
public:
    // Seconds a trail point lives.
    float time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    bool emitting() const { return emitting_; }
    void SetEmitting(bool on) { emitting_ = on; }
    float widthMultiplier() const { return widthMultiplier_; }
    void SetWidthMultiplier(float m) { widthMultiplier_ = m; }
    float minVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
    void Clear() { ++clearCount_; }
    int clearCount() const { return clearCount_; }

private:
    float time_ = 5.0f;
    bool emitting_ = true;
    float widthMultiplier_ = 1.0f;
    float minVertexDistance_ = 0.1f;
    int clearCount_ = 0;
};

}  // namespace engine::render
