#pragma once

#include <memory>
#include <string>

#include "core/SingletonMB.h"
#include "core/quality/QualityConfig.h"

namespace Trevant::Quality {

// Picks the engine's graphics quality level for the device when it is created and caps the frame
// rate at 60.
class QualityController : public SingletonMB<QualityController> {
public:
    std::shared_ptr<QualityConfig> _qualityConfig;

    // The engine's current level and its name.
    static int QualityLevel();
    static std::string QualityLevelName();

    // Clamped to the engine's levels.
    static void SetQualityLevel(int level);
    static void IncreaseQualityLevel() { SetQualityLevel(QualityLevel() + 1); }
    static void DecreaseQualityLevel() { SetQualityLevel(QualityLevel() - 1); }

protected:
    void Awake() override;
};

}  // namespace Trevant::Quality
