#pragma once

#include "platform/system/EnumTable.h"

// The scenes of the start-up; a scene is addressed by the value's name.
enum class SceneType { Preload = 0, Game = 1, UI = 2 };
SD_ENUM(SceneType, Preload, Game, UI)
