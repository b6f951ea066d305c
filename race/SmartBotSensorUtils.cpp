/*
 * Answers what a bot sees, one sensor category at a time, by asking the bot's SmartBotSensors. The
 * yes-or-no functions tell whether a sensor of the category is triggered, and the others pick one
 * triggered sensor or return null. For obstacles and players they go on from that sensor to the
 * controller behind the hit.
 */
#include "race/SmartBotSensorUtils.h"

#include "course/ObstacleController.h"
#include "platform/runtime/GameObject.h"
#include "race/SmartBotSensors.h"
#include "racers/CharRigidController.h"

namespace {
using Kind = SmartBotSensors::TriggeredSensorType;
}

bool SmartBotSensorUtils::IsObstacleWithinSight(const SmartBotSensors& sensors) {
    return sensors.IsAnySensorTriggered(SmartBotSensorCategory::Obstacle);
}

ObstacleController* SmartBotSensorUtils::GetTriggeredObstacle(const SmartBotSensors& sensors) {
    const SmartBotSensor* sensor =
        sensors.GetTriggeredSensorOnRankedObject(SmartBotSensorCategory::Obstacle, Kind::Closest);
    // The hit object may be just a part of an obstacle, so the controller is looked for from it up
    // through its parents; the result is null when there is no hit or no such controller.
    engine::GameObject* object = sensor ? sensor->TriggeredObject() : nullptr;
    return object ? object->GetComponentInParent<ObstacleController>(true) : nullptr;
}

bool SmartBotSensorUtils::IsPlayerWithinSight(const SmartBotSensors& sensors) {
    return sensors.IsAnySensorTriggered(SmartBotSensorCategory::Player);
}

Controller::CharController* SmartBotSensorUtils::GetTriggeredPlayer(const SmartBotSensors& sensors) {
    const SmartBotSensor* sensor =
        sensors.GetTriggeredSensorOnRankedObject(SmartBotSensorCategory::Player, Kind::Closest);
    Controller::CharRigidController* body = sensor ? sensor->TriggeredBody() : nullptr;
    return body ? body->charController.get() : nullptr;
}

bool SmartBotSensorUtils::IsJumpOpportunityWithinSight(const SmartBotSensors& sensors) {
    return sensors.IsAnySensorTriggered(SmartBotSensorCategory::Jump);
}

// Returns the sensor, not the object it hit, so the caller can also read the intersection point;
// that result can change at the next sensor update.
const SmartBotSensor* SmartBotSensorUtils::GetTriggeredJumpOpportunity(const SmartBotSensors& sensors) {
    return sensors.GetTriggeredSensor(SmartBotSensorCategory::Jump, Kind::Furthest);
}

bool SmartBotSensorUtils::IsLandOpportunityWithinSight(const SmartBotSensors& sensors) {
    return sensors.IsAnySensorTriggered(SmartBotSensorCategory::Land);
}

const SmartBotSensor* SmartBotSensorUtils::GetTriggeredLandOpportunity(const SmartBotSensors& sensors) {
    return sensors.GetTriggeredSensor(SmartBotSensorCategory::Land, Kind::Furthest);
}
