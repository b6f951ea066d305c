/*
 * Each LateUpdate sets the world rotation afresh, replacing what a parent's turn did.
 */
#include "racers/ProjectorController.h"

#include "platform/runtime/Transform.h"

void ProjectorController::LateUpdate() { transform().SetEulerAngles(angle); }
