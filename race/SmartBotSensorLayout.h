#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

// Designer layout of a smart bot's sensors (data/bots/SmartBotSensors.json): named layers, and
// sensor sets by category ("Obstacle", "Player", "Jump", "Land", "Opponent") placed on the bot's
// body, each looking along its own forward direction.
struct SmartBotSensorLayout {
    struct Layer {
        int index = 0;
        std::string name;
        SD_JSON_RECORD(Layer, index, name)
    };
    struct Sensor {
        // "Line" or "Sphere".
        std::string type = "Line";
        float size = 1.0f;
        std::vector<float> position{0.0f, 0.0f, 0.0f};
        // Euler angles in degrees.
        std::vector<float> rotation{0.0f, 0.0f, 0.0f};
        // Layer names the sensor sees; none sees every layer.
        std::vector<std::string> layers;
        SD_JSON_RECORD(Sensor, type, size, position, rotation, layers)
    };
    struct Set {
        std::string name;
        std::string category = "Obstacle";
        std::vector<Sensor> sensors;
        SD_JSON_RECORD(Set, name, category, sensors)
    };
    std::vector<Layer> layers;
    // The layer of every racer's body, which the player and opponent sensors see.
    std::string racerLayer;
    std::vector<Set> sensorSets;

    SD_JSON_RECORD(SmartBotSensorLayout, layers, racerLayer, sensorSets)

    // Names the layout's layers; the racers' body layer, or 0 (the default layer) when it has none.
    int ApplyLayers() const;

    static constexpr std::string_view DataFile = "bots/SmartBotSensors.json";
    static SmartBotSensorLayout Load();
};
