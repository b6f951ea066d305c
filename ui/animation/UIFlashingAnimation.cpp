/*
 * Loops a two-step colour sequence on the object's own image while the component is enabled, and
 * restores the remembered colour when it stops.
 */
#include "ui/animation/UIFlashingAnimation.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"

namespace Trevant::Common::Animation {

void UIFlashingAnimation::Start() {
    image = GetComponent<engine::ui::Image>();
    if (image) startColor = image->color();
    started = true;
    Play();
}

void UIFlashingAnimation::OnEnable() {
    // The first enable waits for the first frame, which remembers the colour.
    if (started) Play();
}

void UIFlashingAnimation::OnDisable() { Stop(); }

void UIFlashingAnimation::Play() {
    // An object without an image simply does not flash.
    if (!image) return;
    sequence = engine::tween::Sequence::Create();
    sequence.Append(engine::ui::TweenColor(*image, engine::Color::white(), duration / 2.0f));
    sequence.Append(engine::ui::TweenColor(*image, startColor, duration / 2.0f));
    sequence.SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void UIFlashingAnimation::Stop() {
    // The tweens must end before the colour is restored, or they could overwrite it.
    sequence.Kill();
    sequence = {};
    if (!image) return;
    engine::tween::Kill(*image);
    image->SetColor(startColor);
}

}  // namespace Trevant::Common::Animation
