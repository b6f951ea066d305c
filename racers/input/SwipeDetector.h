#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"

enum class SwipeDirection { None = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

const char* SwipeDirectionName(SwipeDirection direction);

// One detected swipe.
struct SwipeData {
    SwipeDirection Direction = SwipeDirection::None;
    engine::Vector2 StartPosition{0.0f};
    engine::Vector2 EndPosition{0.0f};
    // Unit vector from start to end; zero when they coincide.
    engine::Vector2 RawDirectionVector{0.0f};

    // "Direction: {0}, Delta: {1}" with the direction's name and the distance from start to end.
    std::string ToString() const;
};

// Reports quick swipes of the first touch: shorter than maxSwipeTime and longer than
// minSwipeDistance pixels.
class SwipeDetector : public engine::Component {
public:
    float minSwipeDistance = 50.0f;
    float maxSwipeTime = 1.0f;
    engine::Event<const SwipeData&> OnSwipe;

    engine::Vector2 fingerDownPosition{0.0f};
    float fingerDownTime = 0.0f;
    engine::Vector2 fingerUpPosition{0.0f};
    float fingerUpTime = 0.0f;

    // Right or Left when the horizontal part dominates, else Up or Down.
    static SwipeDirection GetSwipeDirection(engine::Vector2 delta);

protected:
    void Update() override;

private:
    void DetectSwipe();
};
