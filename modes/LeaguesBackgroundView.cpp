/*
 * Lays out the background's decorations as fractions of its current size and bobs floating objects
 * with endless tweens. The layout is recomputed every frame, while the bobbing starts and stops
 * with the component's enabling and returns to a position stored in Awake.
 */
#include "modes/LeaguesBackgroundView.h"

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Trevant::Features::Leagues {

void LeaguesBackgroundView::SetSize(float width, float height) {
    if (engine::ui::RectTransform* background = _backgroundImage.get())
        background->SetSizeDelta(engine::Vector2(width, height));
}

// X is measured from the centre and Y from the origin: on a background 400 wide and 1000 high,
// PositionX 0.25 gives 400 * 0.25 - 200 = -100 and PositionY 0.5 gives 500.
void LeaguesBackgroundView::Update() {
    const engine::ui::RectTransform* background = _backgroundImage.get();
    if (!background || _backgroundImages.empty()) return;
    const engine::ui::Rect rect = background->rect();
    const engine::Vector2 size(rect.width, rect.height);
    for (const BackgroundImage& decoration : _backgroundImages) {
        engine::GameObject* image = decoration.Image.get();
        if (!image) continue;
        image->transform().SetLocalPosition(engine::Vector3(size.x * decoration.PositionX - size.x / 2.0f,
                                                            size.y * decoration.PositionY, decoration.PositionZ));
        image->transform().SetLocalScale(engine::Vector3(decoration.Scale));
    }
}

void FloatingObjectAnimation::Awake() { startPosition = transform().localPosition(); }

void FloatingObjectAnimation::OnEnable() {
    if (!_randomDelayOnEnable) {
        Play();
        return;
    }
    // The delayed start has the transform as its target, so the Kill in Stop also cancels a start
    // still pending.
    engine::tween::DelayedCall(engine::Random::Range(0.0f, 1.0f), [self = engine::Ref<FloatingObjectAnimation>(this)] {
        if (FloatingObjectAnimation* floating = self.get()) floating->Play();
    }, true).SetTarget(transform());
}

void FloatingObjectAnimation::OnDisable() { Stop(); }

void FloatingObjectAnimation::Play() {
    // An offset of zero leaves that axis without a tween. The swing goes to one side only: from x
    // = 0 with xOffset 10 it runs between 0 and 10.
    if (xOffset != 0.0f)
        engine::tween::LocalMoveX(transform(), startPosition.x + xOffset, xDuration)
            .SetEase(ease)
            .SetLoops(-1, engine::tween::LoopType::Yoyo);
    if (yOffset != 0.0f)
        engine::tween::LocalMoveY(transform(), startPosition.y + yOffset, yDuration)
            .SetEase(ease)
            .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void FloatingObjectAnimation::Stop() {
    // Tweens are killed before the position is reset, or a running one would move the object off
    // again. The reset keeps repeated enabling from drifting.
    engine::tween::Kill(transform());
    transform().SetLocalPosition(startPosition);
}

}  // namespace Trevant::Features::Leagues
