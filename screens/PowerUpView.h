#pragma once

#include <memory>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"
#include "platform/tween/Tween.h"
#include "powerups/PowerUpType.h"

class ProgressBarView;
namespace engine::render {
class Sprite;
}  // namespace engine::render
namespace engine::ui {
class Image;
}  // namespace engine::ui

// The race HUD's power-up roulette: the icons of the unlocked power-ups step for the roulette
// time, the view lands on the drawn kind, then a bar counts the effect's duration down and the
// power-up ends, letting the player collect, and the course spawn, boxes again.
class PowerUpView : public SingletonMB<PowerUpView> {
public:
    struct PowerUpSprite {
        PowerUpType Type = PowerUpType::None;
        std::shared_ptr<engine::render::Sprite> Sprite;
    };

    engine::Ref<engine::GameObject> _viewGroup;
    engine::Ref<engine::GameObject> _rankGroup;
    engine::Ref<engine::GameObject> _powerUpBg;
    engine::Ref<engine::ui::Image> _powerUpIcon;
    // Roulette time in seconds.
    float _durationRoulette = 3.0f;
    float _durationOfPowerup = 0.0f;
    float _scaleUpDuration = 0.1f;
    float _scaleDownDuration = 0.1f;
    int _preselectedIndex = 0;
    engine::Ref<ProgressBarView> _progressBarView;
    engine::Ref<engine::GameObject> _lockObject;
    std::vector<PowerUpSprite> _powerUpSprites;
    int startingIndex = 0;
    engine::tween::Sequence seq;
    float currentTime = 0.0f;
    float changeCurrTime = 0.0f;
    bool isAssigned = false;
    engine::Vector3 originalScale{1.0f};
    engine::Event<> OnAnimationStart;
    std::vector<PowerUpSprite> _unlockedPowerUpSprites;

    float GetDuration() const { return _durationRoulette; }
    float durationRoulette() const { return _durationRoulette; }

    // A roulette landing on `powerUpType`, then a countdown of `duration` seconds; restarts from
    // the roulette in any state. `isInstanceStart` has no effect on the view.
    void SetPowerUpSprite(PowerUpType powerUpType, float duration, bool isInstanceStart);
    // Closes the view, stops the countdown and ends the power-up.
    void StopPowerUp();
    // The unlocked entries of the icon list, in its order (at every race start).
    void CheckUnlockedPowerUps();
    // Index of the first unlocked entry of `powerUpType`; 0 when there is none.
    int GetSpriteIndex(PowerUpType powerUpType) const;
    void Starting();
    void PlayRoulette();
    // Lands on the drawn kind and starts the countdown; once per roulette.
    void StartPowerUp();

    // The view group is shown (without one, the view counts as shown while it runs).
    bool IsVisible() const;
    // The HUD gives the endless score the roulette's place while the group is hidden.
    bool IsViewGroupActive() const {
        const engine::GameObject* group = _viewGroup.get();
        return group && group->activeSelf();
    }
    PowerUpType ShownType() const { return _type; }
    float DurationOfPowerup() const { return _durationOfPowerup; }
    // The type of the entry the icon shows; None without entries.
    PowerUpType IconType() const { return _iconType; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowEntry(int index);
    void StepFeedback() const;
    void StopCountdown();

    // Set from the roulette's start until the view closes.
    bool _shown = false;
    PowerUpType _type = PowerUpType::None;
    PowerUpType _iconType = PowerUpType::None;
    bool _subscribed = false;
    // Ends the power-up when there is no countdown bar to do it.
    engine::tween::Tween _countdown;
};
