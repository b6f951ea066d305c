/*
 * Sweeps an arrow over a row of equally wide areas and turns its x position into a multiplier.
 * Start measures the container, divides it by the number of areas and starts an endless
 * back-and-forth tween, whose updates call EvaluateArea. That method keeps the current index and
 * multiplier and raises OnMultiplierChanged when the multiplier differs. PauseMovement freezes the
 * arrow and highlights the current area; ResumeMovement plays the tween on and stops the
 * highlights.
 */
#include "shop/RVMeterController.h"

#include <algorithm>
#include <cmath>

#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/system/Format.h"
#include "platform/tween/Tweens.h"
#include "shop/RVMeterAreaController.h"

void RVMeterController::Start() {
    if (RvMeterAreasModels.empty()) {
        engine::Log::Error("RvMeterAreasModels list is null or empty.");
        SetEnabled(false);
        return;
    }
    for (const RVMeterAreaModel& model : RvMeterAreasModels)
        if (RVMeterAreaController* area = model.RvMeterAreaController.get()) area->Init(model.Multiplier);
    engine::ui::RectTransform* container = containerRect.get();
    if (!container) container = gameObject().GetComponent<engine::ui::RectTransform>();
    _containerWidth = container ? container->size().x : 0.0f;
    // Areas take their size from this width, so with none to share out the meter hides and no
    // tween is started.
    if (_containerWidth <= 0.0f) {
        engine::Log::Warning(engine::system::Format("Container width is {0}. Ensure layout is calculated.", _containerWidth));
        gameObject().SetActive(false);
        return;
    }
    _areaWidth = _containerWidth / static_cast<float>(RvMeterAreasModels.size());
    _meterMoveTime = FeatureManager::Configuration().RVMeterRemoteConfig.Config().MeterMoveTime;
    engine::ui::RectTransform* arrow = arrowRectTransform.get();
    if (!arrow) return;
    // The sweep runs from 0 to the container's width, the same range EvaluateArea divides into
    // areas, so the arrow's anchored x has to count from the edge where the first area begins.
    arrow->SetAnchoredPosition(engine::Vector2(0.0f, arrow->anchoredPosition().y));
    // Sets the starting multiplier before the tween's first update; a listener that subscribes
    // later can read it from currentMultiplier.
    EvaluateArea(0.0f);
    const engine::Ref<engine::ui::RectTransform> arrowRef(arrow);
    const engine::Ref<RVMeterController> self(this);
    _arrowMovementTween =
        engine::tween::To(
            *arrow, [arrow] { return arrow->anchoredPosition().x; },
            [arrow](float x) { arrow->SetAnchoredPosition(engine::Vector2(x, arrow->anchoredPosition().y)); },
            _containerWidth, _meterMoveTime)
            .SetEase(engine::tween::Ease::InOutQuint)
            .SetLoops(-1, engine::tween::LoopType::Yoyo)
            .SetId(engine::system::Format("RV Multiplier ArrowMove_{0}", gameObject().GetInstanceID()))
            .OnUpdate([self, arrowRef] {
                RVMeterController* meter = self.get();
                engine::ui::RectTransform* a = arrowRef.get();
                if (meter && a) meter->EvaluateArea(a->anchoredPosition().x);
            });
}

void RVMeterController::EvaluateArea(float x) {
    if (_areaWidth <= 0.0f || RvMeterAreasModels.empty()) return;
    const int last = static_cast<int>(RvMeterAreasModels.size()) - 1;
    // At the far end x equals the full width: with 600 split into 5 areas of 120, 600 / 120 would
    // give index 5, past the last index 4. Taking off 0.001 keeps it in the last area, and the
    // clamp on the index covers float rounding.
    const float clamped = std::clamp(x, 0.0f, _containerWidth - 0.001f);
    const int index = std::clamp(static_cast<int>(std::floor(clamped / _areaWidth)), 0, last);
    const int multiplier = RvMeterAreasModels[static_cast<std::size_t>(index)].Multiplier;
    if (multiplier == currentMultiplier) return;
    _currentAreaIndex = index;
    currentMultiplier = multiplier;
    OnMultiplierChanged.Raise(multiplier);
}

void RVMeterController::PauseMovement() {
    // Without a live tween, as after a Start that returned early, there's nothing to pause and no
    // area is highlighted.
    if (!_arrowMovementTween.IsActive()) return;
    _arrowMovementTween.Pause();
    if (_currentAreaIndex >= 0 && _currentAreaIndex < static_cast<int>(RvMeterAreasModels.size())) {
        if (RVMeterAreaController* area = RvMeterAreasModels[static_cast<std::size_t>(_currentAreaIndex)].RvMeterAreaController.get())
            area->Highlight();
    } else {
        engine::Log::Warning("Current area index is out of bounds.");
    }
}

void RVMeterController::ResumeMovement() {
    if (_arrowMovementTween) _arrowMovementTween.Play();
    StopAllHighlights();
}

void RVMeterController::StopAllHighlights() {
    for (const RVMeterAreaModel& model : RvMeterAreasModels)
        if (RVMeterAreaController* area = model.RvMeterAreaController.get()) area->StopHighlight();
}

void RVMeterController::OnDestroy() {
    if (!_arrowMovementTween.IsActive()) return;
    _arrowMovementTween.Kill();
    StopAllHighlights();
}
