#include "screens/PowerUpView.h"

#include "core/EventBus.h"
#include "powerups/PowerUpsManager.h"

void PowerUpView::Start() {
    _gameCompleted.value = EventBus::OnGameCompleted->Subscribe([this] { StopPowerUp(); });
}

void PowerUpView::OnDestroy() { _gameCompleted.value.Reset(); }

void PowerUpView::SetPowerUpSprite(PowerUpType powerUpType, float duration, bool isInstanceStart) {
    (void)isInstanceStart;
    _type = powerUpType;
    _durationOfPowerup = duration;
    _visible = true;
    StopRoutine(_countdown.value);
    _countdown.value = StartRoutine(Countdown());
}

engine::Routine PowerUpView::Countdown() {
    co_await engine::WaitForSeconds(_durationRoulette + _durationOfPowerup);
    StopPowerUp();
}

void PowerUpView::StopPowerUp() {
    _visible = false;
    if (auto* manager = PowerUpsManager::Instance()) {
        manager->isPowerupCollected = false;
        manager->canSpawnPowerup = true;
    }
}
