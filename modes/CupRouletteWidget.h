#pragma once

#include <string>

#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class Image;
class RectTransform;
class ShineEffect;
}  // namespace engine::ui
namespace Trevant::Common::Utils {
class Grayscale;
}  // namespace Trevant::Common::Utils

namespace Trevant::Features::CupRoulette {

// One world tile of the roulette's strip. It runs towards its target at the manager's speed,
// grows while it crosses the centre from the left and shrinks past it.
class CupRouletteWidget : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::ShineEffect> shine;
    engine::Ref<Trevant::Common::Utils::Grayscale> grayscale;
    std::string worldId;
    bool mustMove = false;
    engine::Vector2 targetAnchoredPosition{0.0f};
    bool isScalingUp = false;
    bool isScalingDown = false;
    bool IsFinishingWidget = false;

    engine::Event<CupRouletteWidget&> HasReachedTargetPosition;
    engine::Event<CupRouletteWidget&> HasFinishedFinalMovement;

    const std::string& WorldId() const { return worldId; }
    float Width() const;
    float X() const;
    void SetX(float x);

    // Scale 1, not finishing, no shine; grey unless the cup of its world is completed.
    void ResetWidget(bool completed);
    void StartMoving(engine::Vector2 target);
    void StopMoving() { mustMove = false; }
    void SetGrey(bool grey);
    // The landing: in colour, shining, at the centre, on top, grown to the final size.
    void PlayFinalSelection(float scale, float duration);

protected:
    void Update() override;

private:
    void ScaleTo(float scale);
};

}  // namespace Trevant::Features::CupRoulette
