#pragma once

#include "platform/system/EnumTable.h"

namespace Fx {

// The pooled race effects of the effect catalogue.
enum class FxEnum : int { None = 0, FxPoolJump = 1, FxLose = 2, FxCharacterStars = 3, FxWinFireworks = 4 };
SD_ENUM(FxEnum, None, FxPoolJump, FxLose, FxCharacterStars, FxWinFireworks)

}  // namespace Fx
