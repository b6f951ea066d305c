/*
 * Maps course distances to pieces and pieces to distances by walking the current level's list from
 * its front and adding up lengths. The FindTube searches start from StartDistance, so their
 * results share one scale with the distances PathFollower keeps, in endless mode too. Null entries
 * are skipped and add no length.
 */
#include "racers/PathFollowerUtils.h"

#include "course/LevelManager.h"
#include "course/TubeSceneController.h"
#include "modes/EndlessModeManager.h"

namespace Trevant::Common::Utils {

float PathFollowerUtils::StartDistance(bool isEndlessMode) {
    if (!isEndlessMode) return 0.0f;
    auto* endless = Trevant::Features::EndlessMode::EndlessModeManager::Instance();
    return endless ? endless->RemovedDistance : 0.0f;
}

bool PathFollowerUtils::IsEndlessMode() {
    auto* level = LevelManager::Instance();
    return level && level->Mode == LevelMode::Endless;
}

const PathFollowerUtils::Tubes& PathFollowerUtils::CurrentTubes() {
    // Returned by reference when there is no level, so it has to outlive the call.
    static const Tubes none;
    auto* level = LevelManager::Instance();
    return level ? level->Tubes() : none;
}

TubeSceneController* PathFollowerUtils::FindTube(const Tubes& tubes, bool isEndlessMode, float offset,
                                                 float& checkedDistance) {
    checkedDistance = StartDistance(isEndlessMode);
    for (const auto& ref : tubes) {
        TubeSceneController* tube = ref.get();
        if (!tube) continue;
        // The comparison is strict: with pieces of 50 and 40, offset 50 belongs to the second, and
        // checkedDistance is then 50.
        if (offset < checkedDistance + tube->Length) return tube;
        checkedDistance += tube->Length;
    }
    return nullptr;
}

TubeSceneController* PathFollowerUtils::FindTube(float offset, float& checkedDistance) {
    return FindTube(CurrentTubes(), IsEndlessMode(), offset, checkedDistance);
}

TubeSceneController* PathFollowerUtils::FindTube(const TubeSceneController* target, float& checkedDistance) {
    checkedDistance = StartDistance(IsEndlessMode());
    for (const auto& ref : CurrentTubes()) {
        TubeSceneController* tube = ref.get();
        if (!tube) continue;
        if (tube == target) return tube;
        checkedDistance += tube->Length;
    }
    return nullptr;
}

}  // namespace Trevant::Common::Utils
