/*
 * Turns a course distance and a sideways offset into a world position and rotation, by finding the
 * tube piece at that distance and sampling its spline.
 */
#include "course/CoursePlacement.h"

#include "course/TubeSceneController.h"
#include "platform/runtime/Random.h"
#include "racers/PathFollowerUtils.h"

namespace CoursePlacement {

using Trevant::Common::Utils::PathFollowerUtils;

bool At(const std::list<engine::Ref<TubeSceneController>>& tubes, float distance, float sideways, Placement& out) {
    float start = 0.0f;
    TubeSceneController* tube = PathFollowerUtils::FindTube(tubes, PathFollowerUtils::IsEndlessMode(), distance, start);
    // On failure `out` stays untouched. The length test also keeps the division below from
    // dividing by zero.
    if (!tube || !tube->splineComputer || !(tube->Length > 0.0f)) return false;
    // With start 100, length 40 and distance 110, t is 0.25, or 0.75 on a piece followed
    // backwards.
    double t = (distance - start) / tube->Length;
    if (tube->followDirection == engine::spline::Direction::Backward) t = 1.0 - t;
    const engine::spline::SplineSample sample = tube->splineComputer->Evaluate(t);
    // An offset of 1.25 gives wall 0.5 and height 0. Past the maximum only the height stops
    // growing; the sideways shift goes on.
    const float wall = engine::Mathf::Clamp01(std::abs(sideways) / MaxHorizontalOffset);
    const float height = CentreHeight + (WallHeight - CentreHeight) * wall;
    out.position = sample.position + glm::cross(sample.forward, engine::Vec::up) * sideways + engine::Vec::up * height;
    out.rotation = sample.rotation();
    out.tube = tube;
    return true;
}

bool At(float distance, float sideways, Placement& out) {
    return At(PathFollowerUtils::CurrentTubes(), distance, sideways, out);
}

float RandomSideways() { return engine::Random::Range(-MaxHorizontalOffset, MaxHorizontalOffset); }

}  // namespace CoursePlacement
