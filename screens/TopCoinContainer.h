#pragma once

#include "platform/runtime/Component.h"

// Marks the coin counter at the top of the screen.
class TopCoinContainer : public engine::Component {};
