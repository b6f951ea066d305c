/*
 * Keeps the saved scale in one shared value, where a negative number means that nothing is saved.
 */
#include "core/components/TimeScaleManager.h"

#include "platform/runtime/Time.h"

namespace Marquel {

void TimeScaleManager::Pause() {
    if (_timeScale >= 0.0f) return;
    _timeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
}

void TimeScaleManager::Resume() {
    if (!(_timeScale > 0.0f)) return;
    engine::Time::SetTimeScale(_timeScale);
    _timeScale = -1.0f;
}

}  // namespace Marquel
