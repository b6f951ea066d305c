#pragma once

#include "platform/behaviour/Composite.h"

#include <vector>

namespace engine::behaviour {

// Ticks every unfinished child each tick. Fails as soon as one child fails (the others are
// stopped), succeeds once all succeeded, and runs meanwhile. No children: Success.
class Parallel : public Composite {
public:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    std::vector<TaskStatus> results_;
};

}  // namespace engine::behaviour
