#pragma once

#include <vector>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"

class RVMeterAreaController;

struct RVMeterAreaModel {
    int Multiplier = 0;
    engine::Ref<RVMeterAreaController> RvMeterAreaController;
};

// The video multiplier meter: an arrow sweeping to and fro over equal areas of multipliers,
// reporting each change of the multiplier under it; paused while the video plays.
class RVMeterController : public engine::Component {
public:
    std::vector<RVMeterAreaModel> RvMeterAreasModels;
    engine::Ref<engine::ui::RectTransform> arrowRectTransform;
    engine::Ref<engine::ui::RectTransform> containerRect;
    engine::Event<int> OnMultiplierChanged;
    int currentMultiplier = 0;

    void PauseMovement();
    void ResumeMovement();
    int CurrentAreaIndex() const { return _currentAreaIndex; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void EvaluateArea(float x);
    void StopAllHighlights();

    float _containerWidth = 0.0f;
    float _areaWidth = 0.0f;
    engine::tween::Tween _arrowMovementTween;
    int _currentAreaIndex = 0;
    float _meterMoveTime = 1.0f;
};
