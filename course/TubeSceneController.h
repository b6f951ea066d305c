#pragma once

#include "course/TubeType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineTypes.h"

// One tube piece of the course. Its colliders that racers touch are tagged "tube" and lie on child
// objects of the piece.
class TubeSceneController : public engine::Component {
public:
    // The centre line the racers follow.
    engine::Ref<engine::spline::Spline> splineComputer;
    // The direction in which racers travel along the spline.
    engine::spline::Direction followDirection = engine::spline::Direction::Forward;
    // The piece ends at a gap that racers jump across to the next piece.
    bool isCutTube = false;
    // Speed locked and boosted while on the piece.
    bool isBooster = false;
    // Speed locked and slowed while on the piece.
    bool isBrake = false;
    // First or last piece of a downward section.
    bool isDownwardStartOrEnd = false;

    // Set by Initialize.
    ::TubeType TubeType = ::TubeType::Normal;
    // World units along the spline, measured by Initialize.
    float Length = 0.0f;

    bool IsBooster() const { return isBooster; }
    bool IsBrake() const { return isBrake; }

    // Sets the type and measures Length as the full length of the spline (0 without one).
    void Initialize(::TubeType type);
};
