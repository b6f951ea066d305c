/*
 * Reads and writes the quality state held by the current RenderSystem, so switching worlds
 * switches the values seen here. The setters keep the level a valid index into the names, or 0
 * when the list is emptied.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

#include "platform/render/RenderSystem.h"
#include "platform/runtime/Log.h"

namespace engine::render {

QualitySettings::State& QualitySettings::state() { return RenderSystem::Current().quality(); }

const std::vector<std::string>& QualitySettings::names() { return state().names; }

void QualitySettings::SetNames(std::vector<std::string> names) {
    State& s = state();
    s.names = std::move(names);
    // std::clamp needs its low bound not above its high one, hence the separate empty case. Level
    // 5 with three names becomes 2.
    s.level = s.names.empty() ? 0 : std::clamp(s.level, 0, static_cast<int>(s.names.size()) - 1);
}

int QualitySettings::GetQualityLevel() { return state().level; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    State& s = state();
    if (index < 0 || index >= static_cast<int>(s.names.size())) {
        Log::Warning("Quality level " + std::to_string(index) + " does not exist");
        return;
    }
    s.level = index;
}

int QualitySettings::antiAliasing() { return state().antiAliasing; }

void QualitySettings::SetAntiAliasing(int samples) {
    // 0, 2, 4 or 8 samples; anything else rounds down to the nearest of them.
    int s = 0;
    // Ascending order lets the last match win: 6 gives 4, and 1 gives 0.
    for (int allowed : {2, 4, 8})
        if (samples >= allowed) s = allowed;
    state().antiAliasing = s;
}

}  // namespace engine::render
