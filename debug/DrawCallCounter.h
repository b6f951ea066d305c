#pragma once

#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/TextLabel.h"

// On-screen average of the renderer's per-frame batch count over `averageInterval` seconds of
// scaled time, written every 0.2 s. Hidden from its first frame until the Cheats page shows it.
class DrawCallCounter : public SingletonMB<DrawCallCounter> {
public:
    static constexpr float DisplayInterval = 0.2f;

    engine::Ref<engine::ui::TextLabel> drawCallText;
    float averageInterval = 5.0f;

    static DrawCallCounter* Instance() { return SingletonMB<DrawCallCounter>::Instance(); }
    void SetActive(bool active) { gameObject().SetActive(active); }

    // One frame's step with that frame's batch count.
    void Tick(float frameTime, float batches);
    int SampleCount() const { return _count; }

protected:
    void Start() override { gameObject().SetActive(false); }
    void Update() override;

private:
    void Push(float sample);
    void PopOldest();

    // The queue of samples, a ring over `_samples` that grows only when full.
    std::vector<float> _samples = std::vector<float>(512);
    int _head = 0;
    int _count = 0;
    float timer = 0.0f;
    float displayTimer = 0.0f;
};
