#pragma once

#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

// The main menu's gem bubble: it scales in at a random point of its bounds and drifts about
// inside them; a watched video (or a spent skip-it) pops it.
class FloatingRewardBubble : public engine::Component {
public:
    static constexpr std::string_view RewardBubbleRVTag = "reward_bubble";

    float radius = 0.0f;
    engine::Ref<engine::ui::RectTransform> rectTransform;
    bool isMoving = false;
    engine::Vector2 direction{0.0f};
    engine::Vector2 lastDirection{0.0f};
    float movingDuration = 0.0f;
    float movingStartTime = 0.0f;
    float speed = 100.0f;
    float minMovingDuration = 1.0f;
    float maxMovingDuration = 3.0f;
    engine::Ref<engine::ui::TextLabel> valueText;
    engine::Ref<engine::ui::RectTransform> bounds;
    engine::Ref<engine::ui::Button> rvButton;
    engine::Event<> Popped;

    bool IsShowing() const { return _isShowing; }
    void Show(int value);
    void Hide();
    void TriggerRV();
    // Hides and raises Popped without a video.
    void Pop();
    void OnRvWatched(bool success);
    // Inside the bounds less the radius, edges included.
    bool IsInsideBounds() const;
    void Move(engine::Vector2 dir);

protected:
    void Update() override;

private:
    static engine::Vector2 SafeNormalize(engine::Vector2 v);
    void MoveRandomly();

    bool _isShowing = false;
    engine::PerInstance<engine::Subscription> _click;
};
