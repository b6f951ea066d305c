/*
 * Sums frames and unscaled time, writes the resulting rate, then starts afresh, so a reading
 * covers only its own interval.
 */
#include "debug/FPSCounter.h"

#include "platform/runtime/Time.h"
#include "platform/system/Format.h"

void FPSCounter::Update() { Tick(engine::Time::unscaledDeltaTime()); }

void FPSCounter::Tick(float frameTime) {
    accumulatedDeltaTime += frameTime;
    frameCount += 1;
    timeSinceLastUpdate += frameTime;
    if (timeSinceLastUpdate < updateInterval) return;
    // Divides by total time: 30 frames in 0.5 s give 60. No elapsed time gives 0.
    const float fps = accumulatedDeltaTime > 0.0f ? static_cast<float>(frameCount) / accumulatedDeltaTime : 0.0f;
    if (engine::ui::TextLabel* label = fpsText.get()) {
        std::string text = engine::system::Format("FPS: {0:F1}", fps);
        if (_showFrameTime)
            text += engine::system::Format("\nFT: {0:F1} ms", accumulatedDeltaTime / static_cast<float>(frameCount) * 1000.0f);
        label->SetText(text);
        // Both bounds are inclusive and the first match wins; with no match the previous colour
        // stays.
        for (const ColorRange& range : _colorCodingConfig) {
            if (range.minimum <= fps && fps <= range.maximum) {
                label->SetColor(range.color);
                break;
            }
        }
    }
    accumulatedDeltaTime = 0.0f;
    frameCount = 0;
    timeSinceLastUpdate = 0.0f;
}
