#pragma once

// The mode of the current race.
enum class LevelMode : int { Normal = 0, Endless = 1, Jurassic = 2 };
