#pragma once

#include <list>

#include "platform/runtime/Ref.h"

class TubeSceneController;

namespace Trevant::Common::Utils {

// Finds the piece of a course that holds a course distance.
class PathFollowerUtils {
public:
    using Tubes = std::list<engine::Ref<TubeSceneController>>;

    PathFollowerUtils() = delete;

    // The first piece with offset < its start + Length; checkedDistance is then its start. In
    // endless mode distances start at the endless course's removed distance. Without such a
    // piece: null, and checkedDistance is the course's end distance.
    static TubeSceneController* FindTube(const Tubes& tubes, bool isEndlessMode, float offset,
                                         float& checkedDistance);
    // Over the current course of LevelManager, endless when its mode is Endless.
    static TubeSceneController* FindTube(float offset, float& checkedDistance);
    // `target` itself with checkedDistance its start distance; null and the end distance when
    // `target` is not in the current course.
    static TubeSceneController* FindTube(const TubeSceneController* target, float& checkedDistance);

    // Removed distance of the endless course when in endless mode, else 0.
    static float StartDistance(bool isEndlessMode);
    static bool IsEndlessMode();
    // The current course's pieces (empty without a level).
    static const Tubes& CurrentTubes();
};

}  // namespace Trevant::Common::Utils
