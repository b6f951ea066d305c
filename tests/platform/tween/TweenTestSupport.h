#pragma once

#include <gtest/gtest.h>

#include "platform/runtime/testing/WorldTest.h"
#include "platform/tween/Tweens.h"

namespace tweentest {

// Frames of 0.25 s, so a tween built between frames is at (frame - 1) x 0.25 s after `frame`
// frames: the first frame's pass starts it (time 0), each later pass adds 0.25.
class TweenTest : public engine::testing::WorldTest {
protected:
    void SetUp() override { SetFrameTime(0.25f); }

    engine::tween::Tween FloatTo(float end, float duration, float* target = nullptr) {
        float* p = target ? target : &x;
        return engine::tween::To([p] { return *p; }, [p](float v) { *p = v; }, end, duration);
    }

    float x = 0.0f;
};

}  // namespace tweentest
