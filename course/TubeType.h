#pragma once

// The kind of a tube piece.
enum class TubeType : int { Normal = 0, Closed = 1, Downward = 2, Cut = 3 };
