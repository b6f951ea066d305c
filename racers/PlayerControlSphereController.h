#pragma once

#include "platform/runtime/Component.h"

// Marks the player's control sphere; no behaviour.
class PlayerControlSphereController : public engine::Component {};
