/*
 * Declares a component with one sprite per success and a handler for race position, kills,
 * landings and start boosts. ShowEmoji takes the sprite as an argument, so a single renderer and a
 * single animation sequence serve the four pictures. The durations and scales are public fields
 * with defaults that shape that animation.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"

// Only named here, since the class holds these types through Ref or a pointer and needs no full
// definition.
class PlayerController;
namespace Controller {
class CharController;
}

namespace Trevant::Features::Emojis {

// A picture that pops up over the player's racer after an overtake, a knock-out, a start boost or a
// perfect landing. One at a time: a success while one shows is dropped.
class PlayerEmojiController : public engine::Component {
public:
    engine::Ref<engine::render::SpriteRenderer> _emojiSpriteRenderer;
    // Shared ownership: a sprite stays alive for as long as this component refers to it.
    std::shared_ptr<engine::render::Sprite> _overtakeEmoji;
    std::shared_ptr<engine::render::Sprite> _killEmoji;
    std::shared_ptr<engine::render::Sprite> _perfectStartEmoji;
    std::shared_ptr<engine::render::Sprite> _perfectLandingEmoji;
    engine::Ref<Controller::CharController> _characterController;
    // The leading :: picks the class of the global namespace, whatever the enclosing namespaces
    // declare.
    engine::Ref<::PlayerController> _playerController;
    float _showDuration = 1.0f;
    float _fadeInDuration = 0.1f;
    float _fadeOutDuration = 0.1f;
    float _scaleInDuration = 0.15f;
    float _scaleOutDuration = 0.1f;
    float _maxScale = 2.5f;
    float _showedScaleScale = 1.75f;
    bool _isEmojiActive = false;

    // Takes both positions, so a gained place can be told from a lost one.
    void HandleRacePositionChange(int oldPosition, int newPosition);
    void HandlePlayerKill(int killCount, Controller::CharController* killedChar);
    void HandlePerfectLanding();
    void HandleStartBoostSucceed();
    void ShowEmoji(const std::shared_ptr<engine::render::Sprite>& sprite);
    void RegisterEvents();
    void UnregisterEvents();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::render::Camera> _mainCamera;
    engine::PerInstance<engine::tween::Sequence> _currentAnimationSequence;
    engine::PerInstance<std::vector<engine::Subscription>> subscriptions_;
};

}  // namespace Trevant::Features::Emojis
