/*
 * Declares a speed effect that takes its reference speeds and rate from its own fields instead of
 * SlidingEffectsConfig, so the global switches there do not reach it.
 */
#pragma once

#include "platform/runtime/Color.h"
#include "platform/ui/Graphic.h"
#include "racers/camera/DynamicSpeedEffectController.h"

// Tints a screen image with speed while the player slides on the tube.
class SpeedImageColorController : public DynamicSpeedEffectController {
public:
    engine::Ref<engine::ui::Graphic> _graphic;
    // Clear is fully transparent, so by default the image is invisible until the effect starts.
    engine::Color _offColor = engine::Color::clear();
    engine::Color _onColor = engine::Color::white();
    float _referenceMinSpeed = 0.0f;
    float _referenceMaxSpeed = 0.0f;
    float _lerpSpeed = 0.0f;

    float MinReferenceSpeed() const override { return _referenceMinSpeed; }
    float MaxReferenceSpeed() const override { return _referenceMaxSpeed; }
    float LerpSpeed() const override { return _lerpSpeed; }
    void SetEffect() override;
    void OnGameCompleted() override;
};
