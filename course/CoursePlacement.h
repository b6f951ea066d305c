#pragma once

#include <list>

#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

class TubeSceneController;

// Where a pickup sits on the course: at a course distance and a sideways offset from the centre
// line, higher towards the walls as on a half-pipe.
namespace CoursePlacement {

// Largest sideways offset, and the height above the spline at the centre and at that offset.
inline constexpr float MaxHorizontalOffset = 2.5f;
inline constexpr float CentreHeight = -0.5f;
inline constexpr float WallHeight = 0.5f;

struct Placement {
    engine::Vector3 position{0.0f};
    engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    TubeSceneController* tube = nullptr;
};

// The placement at course distance `distance` on `tubes` (in endless mode distances start at the
// endless course's removed distance); false beyond the last piece.
bool At(const std::list<engine::Ref<TubeSceneController>>& tubes, float distance, float sideways, Placement& out);
// On the current course of the level manager.
bool At(float distance, float sideways, Placement& out);

// A sideways offset in [-MaxHorizontalOffset, MaxHorizontalOffset] from the world's random.
float RandomSideways();

}  // namespace CoursePlacement
