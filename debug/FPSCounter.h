#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Color.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/TextLabel.h"

// On-screen frames per second (and optionally the frame time), averaged over `updateInterval` of
// unscaled time and coloured by range. Hidden from its first frame until the Cheats page shows it.
class FPSCounter : public SingletonMB<FPSCounter> {
public:
    struct ColorRange {
        engine::Color color;
        float minimum = 0.0f;
        float maximum = 0.0f;
    };

    engine::Ref<engine::ui::TextLabel> fpsText;
    float updateInterval = 0.5f;
    bool _showFrameTime = false;
    std::vector<ColorRange> _colorCodingConfig;

    static FPSCounter* Instance() { return SingletonMB<FPSCounter>::Instance(); }
    void SetActive(bool active) { gameObject().SetActive(active); }

    // One frame's step (the per-frame update runs it with the unscaled frame time).
    void Tick(float frameTime);

protected:
    void Start() override { gameObject().SetActive(false); }
    void Update() override;

private:
    float accumulatedDeltaTime = 0.0f;
    int frameCount = 0;
    float timeSinceLastUpdate = 0.0f;
};
