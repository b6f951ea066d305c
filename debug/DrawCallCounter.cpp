/*
 * Queues each frame's batch count and writes the rounded mean to a label. Tick stores the new
 * sample first, then trims the window, and refreshes the text only when the display interval has
 * passed. A missing renderer counts as 0 batches.
 */
#include "debug/DrawCallCounter.h"

#include "platform/render/RenderSystem.h"
#include "platform/runtime/Time.h"
#include "platform/system/Format.h"
#include "platform/system/Math.h"

void DrawCallCounter::Update() {
    const engine::render::RenderSystem* render = engine::render::RenderSystem::Find();
    Tick(engine::Time::deltaTime(), render ? static_cast<float>(render->lastFrameBatches()) : 0.0f);
}

void DrawCallCounter::Push(float sample) {
    const int capacity = static_cast<int>(_samples.size());
    if (_count == capacity) {
        // Growing unrolls the ring into age order: with capacity 4 and head 2, slots 2, 3, 0, 1
        // land in 0 to 3, so the head returns to 0.
        std::vector<float> grown(static_cast<std::size_t>(capacity) * 2);
        for (int i = 0; i < _count; ++i) grown[static_cast<std::size_t>(i)] = _samples[static_cast<std::size_t>((_head + i) % capacity)];
        _samples = std::move(grown);
        _head = 0;
    }
    _samples[static_cast<std::size_t>((_head + _count) % static_cast<int>(_samples.size()))] = sample;
    ++_count;
}

void DrawCallCounter::PopOldest() {
    _head = (_head + 1) % static_cast<int>(_samples.size());
    --_count;
}

void DrawCallCounter::Tick(float frameTime, float batches) {
    Push(batches);
    timer += frameTime;
    // A frame of no time (a paused game) would never shorten the window.
    while (frameTime > 0.0f && timer > averageInterval) {
        // At a steady 0.01 s per frame and a 5 s window, about 500 samples stay queued.
        if (_count > 0) PopOldest();
        timer -= frameTime;
    }
    displayTimer += frameTime;
    if (displayTimer < DisplayInterval) return;
    displayTimer = 0.0f;
    if (_count == 0) return;
    double sum = 0.0;
    for (int i = 0; i < _count; ++i) sum += _samples[static_cast<std::size_t>((_head + i) % static_cast<int>(_samples.size()))];
    if (engine::ui::TextLabel* label = drawCallText.get())
        label->SetText(engine::system::Format("Avg Draw Calls: {0}",
                                              static_cast<int>(engine::system::Math::RoundToInt64(sum / _count))));
}
