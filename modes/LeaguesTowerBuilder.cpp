/*
 * Stacks one storey per ladder step and returns the tower's height, which the scene uses for its
 * camera limits and progress bar. Each storey keeps its step's data and shows its step point on
 * reward steps only. Build can be repeated, as it first destroys the storeys of the previous run.
 */
#include "modes/LeaguesTowerBuilder.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Format.h"

namespace Trevant::Features::Leagues {

void LeaguesTowerStep::SetData(const StepPtr& step) {
    _stepData = step;
    // A null step hides the point too.
    if (engine::GameObject* point = _stepPoint.get()) point->SetActive(step && !step->IsRankStep());
}

engine::Vector3 LeaguesTowerStep::StepPointPosition() const {
    const engine::GameObject* point = _stepPoint.get();
    return point ? point->transform().position() : transform().position();
}

std::string LeaguesTowerBuilder::GetStepName(const LeaguesStepData& step) {
    if (step.IsRankStep()) return engine::system::Format("Step {0}: Rank {1}", step.Index, step.GetRank());
    return engine::system::Format("Step {0}: Reward {1} {2}", step.Index,
                                  std::string(engine::system::Enum<RewardType>::ToString(step.RewardType())),
                                  step.RewardAmount());
}

float LeaguesTowerBuilder::Build(const std::vector<StepPtr>& steps) {
    for (const auto& old : _steps)
        if (LeaguesTowerStep* storey = old.get()) engine::Object::Destroy(&storey->gameObject());
    _steps.clear();
    engine::Transform* origin = _origin ? _origin.get() : &transform();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        engine::GameObject* object = _stepTemplate ? engine::Object::Instantiate(_stepTemplate, origin) : nullptr;
        LeaguesTowerStep* storey = object ? object->GetComponent<LeaguesTowerStep>() : nullptr;
        // A storey that could not be made is left out of _steps, so an index there need not match
        // the index in the step list.
        if (!storey) continue;
        // Placed by step index, so a left-out storey leaves a gap instead of shifting those above
        // it.
        object->transform().SetLocalPosition(engine::Vector3(0.0f, _stepHeight * static_cast<float>(i), 0.0f));
        object->transform().SetLocalRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        object->SetName(GetStepName(*steps[i]));
        storey->SetData(steps[i]);
        _steps.emplace_back(storey);
    }
    // Counts all the steps, built or not: 5 steps at a step height of 20 stand at 0 to 80 and
    // return 100.
    return _stepHeight * static_cast<float>(steps.size());
}

}  // namespace Trevant::Features::Leagues
