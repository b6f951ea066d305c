#pragma once

#include <vector>

#include "course/CollectableController.h"
#include "course/CustomLevels.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// The record of a collectable pattern laid on a hand-made course: the pattern as the course
// names it and the collectables it placed. It sits on the piece where the pattern's row 0 lies,
// so it goes with the course.
class SpawnedCollectablePatternComponent : public engine::Component {
public:
    CustomLevels::SpawnedCollectablePatternData patternData;
    std::vector<engine::Ref<CollectableController>> collectables;
};
