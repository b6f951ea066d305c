#pragma once

namespace engine {

namespace detail {
struct TimeState {
    double time = 0.0;          // scaled, since start
    double unscaledTime = 0.0;
    double realtime = 0.0;      // simulated wall clock; also advanced on its own by tests
    double fixedTime = 0.0;     // scaled time of the last physics step
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedTimeStep = false;
};
}  // namespace detail

// The clocks of the frame loop. Inside physics-step hooks deltaTime() is the step length and
// time() the physics time. A frame's delta is capped at maximumDeltaTime() of frame time before
// the time scale applies, and so are the physics steps of one frame: what they leave uncovered is
// dropped, not carried into the next frame.
class Time {
public:
    static float deltaTime() { return s_.inFixedTimeStep ? s_.fixedDeltaTime : s_.deltaTime; }
    static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
    static float smoothDeltaTime() { return s_.smoothDeltaTime; }
    static float time() { return static_cast<float>(timeAsDouble()); }
    static double timeAsDouble() { return s_.inFixedTimeStep ? s_.fixedTime : s_.time; }
    static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
    static double unscaledTimeAsDouble() { return s_.unscaledTime; }
    static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
    static double realtimeSinceStartupAsDouble() { return s_.realtime; }
    static float fixedTime() { return static_cast<float>(s_.fixedTime); }
    static double fixedTimeAsDouble() { return s_.fixedTime; }
    static float fixedDeltaTime() { return s_.fixedDeltaTime; }
    // At least 0.0001 s; smaller values are refused with an error.
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime() { return s_.maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds);
    static float timeScale() { return s_.timeScale; }
    // At least 0; a negative scale is refused with an error.
    static void SetTimeScale(float scale);
    static int frameCount() { return s_.frameCount; }
    // Recorded only: the headless loop runs at the frame time it is given.
    static int targetFrameRate() { return s_.targetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_.targetFrameRate = fps; }
    static bool inFixedTimeStep() { return s_.inFixedTimeStep; }

private:
    friend class World;
    static detail::TimeState s_;
};

}  // namespace engine
