/*
 * Follows touch 0 from its Began to its Ended phase and turns the two samples into at most one
 * event. Update fills the finger fields and DetectSwipe reads them, so it may run only after both
 * ends are stored. Other phases change nothing, so a canceled touch raises no swipe.
 */
#include "racers/input/SwipeDetector.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/system/Format.h"

using engine::Vector2;
using engine::input::Input;
using engine::input::TouchPhase;

const char* SwipeDirectionName(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Up: return "Up";
        case SwipeDirection::Down: return "Down";
        case SwipeDirection::Left: return "Left";
        case SwipeDirection::Right: return "Right";
        // None and values outside the enumeration both reach the final return.
        case SwipeDirection::None: break;
    }
    return "None";
}

std::string SwipeData::ToString() const {
    return engine::system::Format("Direction: {0}, Delta: {1}", std::string(SwipeDirectionName(Direction)),
                                  engine::Vec::Distance(StartPosition, EndPosition));
}

SwipeDirection SwipeDetector::GetSwipeDirection(Vector2 delta) {
    // The strict comparison makes an exact diagonal vertical: (60, 60) is Up, while (-80, 30) is
    // Left. A zero delta comes out as Down.
    if (std::fabs(delta.x) > std::fabs(delta.y)) return delta.x > 0.0f ? SwipeDirection::Right : SwipeDirection::Left;
    return delta.y > 0.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

void SwipeDetector::Update() {
    if (Input::touchCount() == 0) return;
    const engine::input::Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        fingerDownPosition = touch.position;
        fingerDownTime = engine::Time::time();
    } else if (touch.phase == TouchPhase::Ended) {
        fingerUpPosition = touch.position;
        fingerUpTime = engine::Time::time();
        DetectSwipe();
    }
}

void SwipeDetector::DetectSwipe() {
    const Vector2 d = fingerUpPosition - fingerDownPosition;
    const float distance = engine::Vec::Magnitude(d);
    // Both limits are exclusive: with the defaults, exactly 50 pixels or exactly 1 second is
    // rejected. The negated form also rejects NaN.
    if (!(fingerUpTime - fingerDownTime < maxSwipeTime) || !(distance > minSwipeDistance)) return;
    SwipeData data;
    data.Direction = GetSwipeDirection(d);
    data.StartPosition = fingerDownPosition;
    data.EndPosition = fingerUpPosition;
    // A negative minSwipeDistance lets a zero-length swipe through, hence the guard.
    data.RawDirectionVector = distance > 0.0f ? d / distance : Vector2(0.0f);
    OnSwipe.Raise(data);
    engine::Log::Info(engine::system::Format("Swipe detected: {0}", data.ToString()));
}
