#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class TextLabel;
}  // namespace ui
}  // namespace engine

// The weekend event's star count of a race: shown at the race start while the event's race side
// is on, ticked by every star the player touches and by the round-end screen's star flight, slid
// out at the pool.
class WeeklyEventRaceScoreWidget : public engine::Component {
public:
    // How far left of its place the widget waits while hidden.
    static constexpr float HiddenOffsetX = 200.0f;
    static constexpr float SlideDuration = 0.3f;

    engine::Ref<engine::ui::TextLabel> scoreText;
    engine::Ref<engine::GameObject> starImage;
    float scaleUpFactor = 1.6f;
    float scaleUpDuration = 0.1f;
    float scaleDownDuration = 0.05f;

    void Show();
    void Hide(float delay, bool immediate);
    void OnStarCollected();
    int Score() const { return _score; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnRaceStart();
    void OnEnterPool() { Hide(0.0f, false); }
    void RefreshText();

    engine::Vector3 _starScale{1.0f};
    engine::Vector3 _position{0.0f};
    int _score = 0;
    engine::PerInstance<engine::Subscription> _raceStart;
    engine::PerInstance<engine::Subscription> _starCollected;
    engine::PerInstance<engine::Subscription> _enterPool;
};
