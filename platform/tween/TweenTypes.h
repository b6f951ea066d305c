#pragma once

namespace engine::tween {

// How a tween repeats: from the start each time, back and forth (2 loops = there and back), or
// each loop carrying on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

// Which clock drives a tween: scaled frame time (the default), unscaled frame time, or the physics
// step.
enum class UpdateType { Normal, Unscaled, Fixed };

// Rotation tweens: Fast goes the shortest way per Euler axis; FastBeyond360 takes the end angles
// literally (a full turn is 360); the AxisAdd modes add the given Euler amount to the start rotation
// about the world or the local axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

// Which component a look-at tween may turn about (None: any).
enum class AxisConstraint { None, X, Y, Z };

enum class PathType { Linear, CatmullRom };
// Path tweens through points in 3D or in a plane; positions follow the given points either way,
// the mode only records how the path was meant (it matters to orientation, which is not tweened).
enum class PathMode { Full3D, Sidescroller2D, TopDown2D };

}  // namespace engine::tween
