#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace Trevant::Quality {

struct IOSQualityLevelSettings {
    int Level = 0;

    SD_JSON_RECORD(IOSQualityLevelSettings, Level)
};

// A device gets this level outright when its graphics device is named here, or when it has at
// least the memory and processors given.
struct AndroidQualityLevelSettings {
    int Level = 0;
    std::vector<std::string> GraphicsDeviceNames;
    int MinSystemMemorySize = 0;  // megabytes
    int MinProcessorCount = 0;

    SD_JSON_RECORD(AndroidQualityLevelSettings, Level, GraphicsDeviceNames, MinSystemMemorySize, MinProcessorCount)
};

// The designer's map from device capabilities to the engine's quality levels.
class QualityConfig {
public:
    int _defaultLevel = 0;
    std::vector<IOSQualityLevelSettings> _iOSLevels;  // not consulted: iOS takes the default level
    std::vector<AndroidQualityLevelSettings> _androidLevels;

    int GetDefaultLevel() const { return _defaultLevel; }
    int GetIOSLevel() const { return _defaultLevel; }
    // Sorts the rules by level, then answers the level of the first rule naming the device's
    // graphics device, else the highest level whose thresholds the device meets, else the default.
    int GetAndroidLevel();

    // The designer file of the device rules.
    static constexpr std::string_view DataFile = "quality/QualityConfig.json";
    // Reads the designer file from the game's data folder; a missing or unreadable file is logged
    // and gives no rules, so every device takes the default level.
    static QualityConfig Load();

    SD_JSON_RECORD(QualityConfig, _defaultLevel, _iOSLevels, _androidLevels)
};

}  // namespace Trevant::Quality
