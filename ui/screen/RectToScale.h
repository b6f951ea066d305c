#pragma once

#include "platform/runtime/Component.h"

// Marks a rectangle that the tablet scaling applies to.
class RectToScale : public engine::Component {};
