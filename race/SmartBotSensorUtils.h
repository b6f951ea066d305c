#pragma once

class ObstacleController;
class SmartBotSensors;
struct SmartBotSensor;

namespace Controller {
class CharController;
}  // namespace Controller

// What a bot's sensors tell its decisions.
struct SmartBotSensorUtils {
    static bool IsObstacleWithinSight(const SmartBotSensors& sensors);
    // The obstacle on the closest triggered obstacle sensor's object or its nearest parent with one.
    static ObstacleController* GetTriggeredObstacle(const SmartBotSensors& sensors);
    static bool IsPlayerWithinSight(const SmartBotSensors& sensors);
    // The racer whose body the closest triggered player sensor hit.
    static Controller::CharController* GetTriggeredPlayer(const SmartBotSensors& sensors);
    static bool IsJumpOpportunityWithinSight(const SmartBotSensors& sensors);
    static const SmartBotSensor* GetTriggeredJumpOpportunity(const SmartBotSensors& sensors);
    static bool IsLandOpportunityWithinSight(const SmartBotSensors& sensors);
    static const SmartBotSensor* GetTriggeredLandOpportunity(const SmartBotSensors& sensors);
};
