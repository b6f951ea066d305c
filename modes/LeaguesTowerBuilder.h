#pragma once

#include <string>
#include <vector>

#include "modes/LeaguesConfiguration.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Trevant::Features::Leagues {

// One storey of the leagues tower.
class LeaguesTowerStep : public engine::Component {
public:
    // Where the step's marker, badge and reward model sit.
    engine::Ref<engine::GameObject> _stepPoint;

    // The step point shows on reward storeys only.
    void SetData(const StepPtr& step);
    const StepPtr& Data() const { return _stepData; }
    engine::Vector3 StepPointPosition() const;

private:
    StepPtr _stepData;
};

// Stacks one storey per ladder step.
class LeaguesTowerBuilder : public engine::Component {
public:
    engine::Ref<engine::Transform> _origin;
    // Its root holds a `LeaguesTowerStep`.
    engine::Template _stepTemplate;
    float _stepHeight = 28.0f;

    // The tower's height.
    float Build(const std::vector<StepPtr>& steps);
    const std::vector<engine::Ref<LeaguesTowerStep>>& Steps() const { return _steps; }
    // "Step 2: Rank 1", "Step 1: Reward Coins 600".
    static std::string GetStepName(const LeaguesStepData& step);

private:
    std::vector<engine::Ref<LeaguesTowerStep>> _steps;
};

}  // namespace Trevant::Features::Leagues
