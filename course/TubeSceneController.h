#pragma once

#include "course/TubeType.h"
#include "platform/runtime/Component.h"
#include "platform/spline/SplineTypes.h"

// One tube piece of the course, as racers and followers read it. Its colliders that racers touch
// are tagged "tube" and lie on child objects of the piece.
class TubeSceneController : public engine::Component {
public:
    // World units along the piece's spline.
    float Length = 0.0f;
    engine::spline::Direction followDirection = engine::spline::Direction::Forward;
    ::TubeType TubeType = ::TubeType::Normal;
    // The piece ends at a gap that racers jump across to the next piece.
    bool isCutTube = false;
    // Speed locked and boosted while on the piece.
    bool isBooster = false;
    // Speed locked and slowed while on the piece.
    bool isBrake = false;
    // First or last piece of a downward section.
    bool isDownwardStartOrEnd = false;
};
