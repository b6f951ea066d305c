/*
 * Puts clamped, logged static calls over the engine's one global quality setting, and on Awake
 * applies the level that the assigned config picks.
 */
#include "core/quality/QualityController.h"

#include <algorithm>

#include "platform/render/QualitySettings.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"

namespace Trevant::Quality {

using engine::render::QualitySettings;

int QualityController::QualityLevel() { return QualitySettings::GetQualityLevel(); }

std::string QualityController::QualityLevelName() {
    const int level = QualityLevel();
    const auto& names = QualitySettings::names();
    // An index outside the name table gives an empty string instead of an out-of-range read.
    return level >= 0 && level < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(level)] : std::string();
}

void QualityController::SetQualityLevel(int level) {
    // With no levels the upper bound below would be -1, under the lower bound 0, which std::clamp
    // does not allow.
    if (QualitySettings::count() == 0) return;
    // With three levels, 3 becomes 2 and -1 becomes 0, so stepping past an end stays there.
    QualitySettings::SetQualityLevel(std::clamp(level, 0, QualitySettings::count() - 1));
    engine::Log::Info("Quality level '" + QualityLevelName() + "' has been set");
}

void QualityController::Awake() {
    SingletonMB<QualityController>::Awake();
    engine::Time::SetTargetFrameRate(60);
    if (!_qualityConfig) {
        engine::Log::Error("QualityController: no quality config is set; the quality level stays as it is");
        return;
    }
    SetQualityLevel(_qualityConfig->GetAndroidLevel());
}

}  // namespace Trevant::Quality
