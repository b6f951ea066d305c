#pragma once

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"

// Keeps the game-over floor under the course that was generated: each time a course is laid out
// the top of the floor's box moves to `depthBelowCourse` below the lowest point of the course's
// pieces, so a racer that falls off any piece meets it however low the course winds. The box is
// as deep as a falling racer moves in several physics steps, so none passes through between two.
class CourseFloor : public engine::Component {
public:
    float depthBelowCourse = 50.0f;

    // Places the floor under the current course; without pieces it stays where it is.
    void PlaceUnderCourse();
    // Lowers the floor, never raises it, to lie under a course that grows piece by piece down to
    // `lowestPoint`.
    void KeepBelow(float lowestPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The floor's centre height that puts its top `depthBelowCourse` below `lowestPoint`.
    float HeightUnder(float lowestPoint) const;

    engine::PerInstance<engine::Subscription> _generated;
};
