#include "course/TubeSceneController.h"

void TubeSceneController::Initialize(::TubeType type) {
    TubeType = type;
    engine::spline::Spline* spline = splineComputer.get();
    Length = spline ? static_cast<float>(spline->length()) : 0.0f;
}
