#pragma once

namespace engine::spline {

enum class SplineType { CatmullRom, Bezier, Linear };

// Space the control points of a spline component are given in.
enum class SplineSpace { World, Local };

// Travel direction along a spline; the values are the signs of the percent change.
enum class Direction { Forward = 1, Backward = -1 };

inline double Sign(Direction d) { return d == Direction::Backward ? -1.0 : 1.0; }

}  // namespace engine::spline
