/*
 * Drives a power-up from the roulette to its end. SetPowerUpSprite stores the drawn kind and
 * Starting resets the timers; Update then steps the icons until the roulette time is over and
 * calls StartPowerUp, which lands on the stored index and starts a countdown whose end calls
 * StopPowerUp. The indices refer to the unlocked list, which is rebuilt at each race start. Tweens
 * on the shared group are killed before an opening, a pulse or a closing takes over, so that two
 * of them do not fight over its scale.
 */
#include "screens/PowerUpView.h"

#include <algorithm>

#include "core/EventBus.h"
#include "core/audio/SoundEffect.h"
#include "core/haptic/HapticEvent.h"
#include "platform/runtime/Time.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "powerups/PowerUpWidget.h"
#include "powerups/PowerUpsManager.h"
#include "race/GameManager.h"
#include "screens/ProgressBarView.h"

namespace {

// Pulse of the icon step and the landing.
constexpr float PulseScale = 1.15f;

void PlayHaptic(Haptic::HapticEvent e) {
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(e);
}

}  // namespace

void PowerUpView::Start() {
    EventBus::OnGameCompleted->Add(this, &PowerUpView::StopPowerUp);
    EventBus::OnBackButtonClicked->Add(this, &PowerUpView::StopPowerUp);
    EventBus::OnEndlessJump->Add(this, &PowerUpView::StopPowerUp);
    EventBus::OnRaceStart->Add(this, &PowerUpView::CheckUnlockedPowerUps);
    _subscribed = true;
    // Taken before a tween can change the scale; the pulses, the opening and the landing all
    // return to this value, so the size does not drift.
    if (const engine::GameObject* group = _viewGroup.get()) originalScale = group->transform().localScale();
    // The first version's roulette shows only freeze, duck, shock and giant.
    if (!PowerUpsManager::IsV2())
        std::erase_if(_powerUpSprites, [](const PowerUpSprite& entry) {
            // These kinds leave the source list itself, so CheckUnlockedPowerUps does not meet
            // them again.
            return entry.Type == PowerUpType::Ghost || entry.Type == PowerUpType::Magnet ||
                   entry.Type == PowerUpType::Wave || entry.Type == PowerUpType::Shark;
        });
}

void PowerUpView::OnDestroy() {
    // Comes before the subscription test, because a countdown does not depend on Start having run.
    StopCountdown();
    if (!_subscribed) return;
    EventBus::OnGameCompleted->Remove(this, &PowerUpView::StopPowerUp);
    EventBus::OnBackButtonClicked->Remove(this, &PowerUpView::StopPowerUp);
    EventBus::OnEndlessJump->Remove(this, &PowerUpView::StopPowerUp);
    EventBus::OnRaceStart->Remove(this, &PowerUpView::CheckUnlockedPowerUps);
}

void PowerUpView::CheckUnlockedPowerUps() {
    // Cleared before the manager is looked up: without a manager the list stays empty and the
    // roulette runs its time without changing icons.
    _unlockedPowerUpSprites.clear();
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    if (!manager) return;
    const bool v2 = PowerUpsManager::IsV2();
    for (const PowerUpSprite& entry : _powerUpSprites) {
        bool unlocked = false;
        if (v2) {
            unlocked = !manager->IsPowerUpV2Locked(entry.Type);
        } else {
            const PowerUpWidget* widget = manager->GetPowerUpWidget(entry.Type);
            unlocked = widget && !widget->IsLocked();
        }
        if (unlocked) _unlockedPowerUpSprites.push_back(entry);
    }
}

int PowerUpView::GetSpriteIndex(PowerUpType powerUpType) const {
    for (std::size_t i = 0; i < _unlockedPowerUpSprites.size(); ++i)
        if (_unlockedPowerUpSprites[i].Type == powerUpType) return static_cast<int>(i);
    return 0;
}

bool PowerUpView::IsVisible() const {
    const engine::GameObject* group = _viewGroup.get();
    return group ? group->activeSelf() : _shown;
}

void PowerUpView::SetPowerUpSprite(PowerUpType powerUpType, float duration, bool isInstanceStart) {
    (void)isInstanceStart;
    _type = powerUpType;
    _durationOfPowerup = duration;
    _preselectedIndex = GetSpriteIndex(powerUpType);
    Starting();
}

void PowerUpView::Starting() {
    // The previous power-up's countdown would end this one during its roulette.
    StopCountdown();
    // Arms StartPowerUp again; left true, the new roulette would not land.
    isAssigned = false;
    currentTime = 0.0f;
    changeCurrTime = 0.0f;
    _shown = true;
    if (engine::GameObject* rank = _rankGroup.get()) rank->SetActive(false);
    if (engine::GameObject* group = _viewGroup.get()) {
        // A closing scale-out must not hide the new roulette when it completes.
        engine::tween::Kill(group->transform());
        group->SetActive(true);
        // The view grows from nothing to its original size, so it has to be active and at scale 0
        // before the tween starts.
        group->transform().SetLocalScale(engine::Vector3(0.0f));
        engine::tween::Scale(group->transform(), originalScale, _scaleUpDuration);
    }
    if (engine::GameObject* bg = _powerUpBg.get()) bg->SetActive(false);
    PlayRoulette();
}

void PowerUpView::PlayRoulette() {
    OnAnimationStart.Raise();
    const int count = static_cast<int>(_unlockedPowerUpSprites.size());
    // Without an unlocked entry there is no icon to step to.
    if (count == 0) return;
    // The position carries over from the last roulette. With four entries, 3 wraps to 0; the
    // modulo also brings an old index back into range when the list has become shorter.
    startingIndex = (startingIndex + 1) % count;
    ShowEntry(startingIndex);
    StepFeedback();
}

void PowerUpView::ShowEntry(int index) {
    if (index < 0 || index >= static_cast<int>(_unlockedPowerUpSprites.size())) return;
    const PowerUpSprite& entry = _unlockedPowerUpSprites[static_cast<std::size_t>(index)];
    _iconType = entry.Type;
    if (engine::ui::Image* icon = _powerUpIcon.get()) icon->SetSprite(entry.Sprite);
}

void PowerUpView::StepFeedback() const {
    PlayHaptic(Haptic::HapticEvent::ButtonUI);
    if (SoundEffect* sound = SoundEffect::Instance()) sound->Play_RouletteClick();
}

void PowerUpView::Update() {
    // While the view closes, its group stays active until the scale-out completes; _shown is
    // already false then and keeps the roulette from running on.
    if (!_shown || !IsVisible()) return;
    // The time is not reset after the landing, so this branch is taken in each frame until the
    // view closes, and isAssigned makes the later calls return at once.
    if (currentTime >= _durationRoulette) {
        StartPowerUp();
        return;
    }
    const float dt = engine::Time::deltaTime();
    currentTime += dt;
    // One step lasts as long as one pulse: with the default 0.1 + 0.1 seconds the icon changes
    // about every 0.2 seconds, some 15 times in a roulette of 3 seconds.
    if (changeCurrTime >= _scaleUpDuration + _scaleDownDuration) {
        changeCurrTime = 0.0f;
        const int count = static_cast<int>(_unlockedPowerUpSprites.size());
        if (count > 0) {
            startingIndex = (startingIndex + 1) % count;
            ShowEntry(startingIndex);
            StepFeedback();
        }
        // A frame rarely ends exactly with the pulse, so a rest of the old one may still run and
        // would pull against the new one.
        seq.Kill();
        if (engine::GameObject* group = _viewGroup.get()) {
            engine::Transform& t = group->transform();
            engine::tween::Kill(t);
            t.SetLocalScale(engine::Vector3(1.0f));
            seq = engine::tween::Sequence::Create();
            seq.Append(engine::tween::Scale(t, originalScale * PulseScale, _scaleUpDuration))
                .Append(engine::tween::Scale(t, originalScale, _scaleDownDuration));
        }
    }
    changeCurrTime += dt;
}

void PowerUpView::StartPowerUp() {
    if (isAssigned) return;
    if (engine::GameObject* lock = _lockObject.get()) lock->SetActive(false);
    isAssigned = true;
    PlayHaptic(Haptic::HapticEvent::BoosterPickUp);

    // Whatever icon the stepping stopped at is replaced by the drawn one. A kind that is not
    // unlocked has index 0 and so shows the first entry; an empty list leaves the icon as it is.
    ShowEntry(_preselectedIndex);
    seq.Kill();
    if (engine::ui::Image* icon = _powerUpIcon.get()) {
        engine::Transform& t = icon->transform();
        engine::tween::Kill(t);
        t.SetLocalScale(engine::Vector3(1.0f));
        engine::tween::Scale(t, originalScale * PulseScale, _scaleUpDuration);
    }
    if (engine::GameObject* bg = _powerUpBg.get()) {
        bg->SetActive(true);
        bg->transform().SetLocalScale(engine::Vector3(0.0f));
        engine::tween::Scale(bg->transform(), originalScale, _scaleUpDuration);
    }
    // The pulse killed above may have left the group between two sizes; this brings it back to the
    // original one.
    if (engine::GameObject* group = _viewGroup.get())
        engine::tween::Scale(group->transform(), originalScale, _scaleDownDuration);

    // The callback runs seconds later and may find the view destroyed, so it holds a ref instead
    // of the bare pointer.
    engine::Ref<PowerUpView> self(this);
    auto end = [self] {
        if (PowerUpView* view = self.get()) view->StopPowerUp();
    };
    // A power-up without duration ends at once; the bar would never call back.
    if (_durationOfPowerup <= 0.0f) {
        // Called after the landing tweens are set up, so that the closing replaces the group's
        // tween and not the other way round.
        StopPowerUp();
    } else if (ProgressBarView* bar = _progressBarView.get()) {
        bar->SetProgress(end, 1.0f, 0.0f, _durationOfPowerup, true);
    } else {
        _countdown.Kill();
        _countdown = engine::tween::DelayedCall(_durationOfPowerup, end);
    }
}

// Either the bar or the delayed call may be counting, depending on whether a bar is assigned;
// stopping both spares the callers the distinction.
void PowerUpView::StopCountdown() {
    if (ProgressBarView* bar = _progressBarView.get()) bar->Kill();
    _countdown.Kill();
}

// Reached from the countdown's end and also from the game's end, the back button and an endless
// jump, so it has to work when no power-up is running.
void PowerUpView::StopPowerUp() {
    // A countdown left running would end the next power-up during its roulette.
    StopCountdown();
    _shown = false;
    if (auto* manager = PowerUpsManager::Instance()) manager->isPowerupCollected = false;
    if (engine::GameObject* group = _viewGroup.get()) {
        engine::Ref<engine::GameObject> closing(group);
        engine::tween::Kill(group->transform());
        // The group is hidden only once it has shrunk; hiding it at once would cut the animation.
        // The ref covers a group destroyed in the meantime.
        engine::tween::Scale(group->transform(), 0.0f, _scaleUpDuration).OnComplete([closing] {
            if (engine::GameObject* live = closing.get()) live->SetActive(false);
        });
    }
    if (engine::GameObject* rank = _rankGroup.get()) rank->SetActive(true);
    if (auto* manager = PowerUpsManager::Instance()) manager->canSpawnPowerup = true;
}
