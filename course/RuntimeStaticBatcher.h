#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

// Checks a group of objects for static batching, logs what it found and combines the valid ones.
class RuntimeStaticBatcher : public engine::Component {
public:
    // A null array stands for a group that was never given.
    void CombineObjects(const std::vector<engine::Ref<engine::GameObject>>* objectsToBatchArray,
                        engine::GameObject* commonParent);
};
