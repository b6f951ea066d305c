/*
 * Pops up a short emoji animation when the player gains a place, knocks someone off, lands
 * perfectly or gets a start boost. Start hides the object and subscribes; each handler picks a
 * sprite for ShowEmoji, which plays one tween sequence at a time, guarded by _isEmojiActive.
 * LateUpdate keeps the sprite parallel to the camera's view.
 */
#include "racers/PlayerEmojiController.h"

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "platform/render/RenderTweens.h"
#include "platform/runtime/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "racers/CharController.h"
#include "racers/PlayerController.h"

namespace Trevant::Features::Emojis {

namespace {
bool FeatureOn() { return FeatureManager::Configuration().EmojiConfig.Config().IsEnabled; }
}  // namespace

void PlayerEmojiController::Start() {
    // Runs before the feature check, so the object stays hidden when the feature is off.
    gameObject().SetActive(false);
    if (!FeatureOn()) return;
    _mainCamera = engine::render::Camera::main();
    RegisterEvents();
}

void PlayerEmojiController::OnDestroy() {
    if (!FeatureOn()) return;
    // The sequence's completion callback captures this, so it must not outlive the object.
    _currentAnimationSequence.value.Kill();
    UnregisterEvents();
}

void PlayerEmojiController::RegisterEvents() {
    auto& subs = subscriptions_.value;
    subs.push_back(EventBus::OnRacePositionChange->Subscribe(
        [this](int oldPosition, int newPosition) { HandleRacePositionChange(oldPosition, newPosition); }));
    subs.push_back(EventBus::OnPlayerKill->Subscribe(
        [this](int killCount, Controller::CharController* victim) { HandlePlayerKill(killCount, victim); }));
    // A missing reference only costs its own emoji; the other subscriptions still work.
    if (_characterController)
        subs.push_back(_characterController->StartBoostSucceed.Subscribe([this] { HandleStartBoostSucceed(); }));
    if (_playerController)
        subs.push_back(_playerController->OnPerfectLanding.Subscribe([this] { HandlePerfectLanding(); }));
}

void PlayerEmojiController::UnregisterEvents() { subscriptions_.value.clear(); }

void PlayerEmojiController::HandleRacePositionChange(int oldPosition, int newPosition) {
    // A lower number is a better place: 3 to 2 shows the emoji, 2 to 3 does not. An old value of
    // -1, meaning unranked, never passes.
    if (newPosition < oldPosition && !_isEmojiActive) ShowEmoji(_overtakeEmoji);
}

void PlayerEmojiController::HandlePlayerKill(int, Controller::CharController*) { ShowEmoji(_killEmoji); }
void PlayerEmojiController::HandlePerfectLanding() { ShowEmoji(_perfectLandingEmoji); }
void PlayerEmojiController::HandleStartBoostSucceed() { ShowEmoji(_perfectStartEmoji); }

void PlayerEmojiController::ShowEmoji(const std::shared_ptr<engine::render::Sprite>& sprite) {
    // Requests during a running animation are dropped, not queued.
    if (_isEmojiActive || !_emojiSpriteRenderer) return;
    _isEmojiActive = true;
    engine::render::SpriteRenderer& renderer = *_emojiSpriteRenderer;
    renderer.SetSprite(sprite);
    gameObject().SetActive(true);
    _currentAnimationSequence.value.Kill();
    engine::Transform& t = transform();
    t.SetLocalScale(engine::Vector3(0.0f));
    renderer.SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    auto sequence = engine::tween::Sequence::Create();
    // Append waits for the previous step, while Join runs alongside it. If the fades are no longer
    // than their scales, durations of 0.2 in, 1 shown and 0.3 out take 0.2 + 0.2 + 1 + 0.3 = 1.7
    // seconds.
    sequence.Append(engine::tween::Scale(t, _maxScale, _scaleInDuration).SetEase(engine::tween::Ease::OutBack))
        .Join(engine::render::TweenFade(renderer, 1.0f, _fadeInDuration))
        .Append(engine::tween::Scale(t, _showedScaleScale, _scaleInDuration).SetEase(engine::tween::Ease::InOutQuad))
        .AppendInterval(_showDuration)
        .Append(engine::tween::Scale(t, 0.0f, _scaleOutDuration).SetEase(engine::tween::Ease::InBack))
        .Join(engine::render::TweenFade(renderer, 0.0f, _fadeOutDuration));
    sequence.OnComplete([this] {
        gameObject().SetActive(false);
        // Until this is cleared, ShowEmoji ignores every call.
        _isEmojiActive = false;
    });
    sequence.SetTarget(*this);
    _currentAnimationSequence.value = sequence;
}

void PlayerEmojiController::LateUpdate() {
    if (_mainCamera) transform().SetForward(_mainCamera->transform().forward());
}

}  // namespace Trevant::Features::Emojis
