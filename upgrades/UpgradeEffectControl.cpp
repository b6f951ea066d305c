/*
 * Feeds the racer's speed into the camera's field of view and the speed-line particles. The main
 * menu and the countdown start read the glide level and ready the particles at rate 0; the
 * countdown finish starts a routine that runs Step once a frame while the game-started flag holds.
 * Reaching the pool stops the particles. With the upgrade feature off, the events are not
 * subscribed.
 */
#include "upgrades/UpgradeEffectControl.h"

#include <algorithm>

#include "core/EventBus.h"
#include "core/features/FeatureManager.h"
#include "core/utils/DataFile.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Time.h"
#include "platform/storage/KeyValueStore.h"
#include "race/GameManager.h"
#include "racers/CharController.h"
#include "racers/PlayerCharController.h"
#include "racers/PlayerController.h"
#include "racers/camera/CameraController.h"
#include "upgrades/UpgradeConst.h"

namespace {

bool UpgradesOn() { return FeatureManager::Configuration().UpgradeV3(); }

}  // namespace

UpgradeEffectControl::Settings UpgradeEffectControl::Settings::Load() {
    return Trevant::Common::Utils::LoadDataFile<Settings>("UpgradeEffectControl", DataFile);
}

void UpgradeEffectControl::Apply(const Settings& settings) {
    _fovSpeed = settings.fovSpeed;
    _speedFxMultiple = settings.speedFxMultiple;
    _speedFxMinEmitionRate = settings.speedFxMinEmitionRate;
    _speedFxMaxEmitionRate = settings.speedFxMaxEmitionRate;
}

void UpgradeEffectControl::OnEnable() {
    if (!UpgradesOn()) return;
    EventBus::OnCountDownStart->Add(this, &UpgradeEffectControl::OnCountDownStart);
    EventBus::OnCountDownFinish->Add(this, &UpgradeEffectControl::OnCountDownFinish);
    EventBus::OnMainMenuShow->Add(this, &UpgradeEffectControl::Initialize);
    EventBus::OnEnterPool->Add(this, &UpgradeEffectControl::StopParticle);
    EventBus::OnLandedPoolDirectly->Add(this, &UpgradeEffectControl::StopParticle);
}

void UpgradeEffectControl::OnDisable() {
    if (!UpgradesOn()) return;
    EventBus::OnCountDownStart->Remove(this, &UpgradeEffectControl::OnCountDownStart);
    EventBus::OnCountDownFinish->Remove(this, &UpgradeEffectControl::OnCountDownFinish);
    EventBus::OnMainMenuShow->Remove(this, &UpgradeEffectControl::Initialize);
    EventBus::OnEnterPool->Remove(this, &UpgradeEffectControl::StopParticle);
    EventBus::OnLandedPoolDirectly->Remove(this, &UpgradeEffectControl::StopParticle);
}

void UpgradeEffectControl::MakeSpeedFx() {
    // This makes repeated calls cheap, so Step can call in each frame and still get the effect
    // when the camera appears late.
    if (_speedFx) return;
    const CameraController* cameras = CameraController::Instance();
    engine::render::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera || !speedFXPrefab) return;
    engine::GameObject* fx = engine::Object::Instantiate(speedFXPrefab, &camera->transform());
    if (!fx) return;
    fx->transform().SetLocalPosition({0.0f, 0.0f, 8.0f});
    fx->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    _speedFx = fx->GetComponent<engine::render::ParticleSystem>();
}

void UpgradeEffectControl::Initialize() {
    if (!UpgradesOn()) return;
    _speedLevel = static_cast<float>(engine::storage::KeyValueStore::GetInt(UpgradeConst::KEY_GLIDE, 1));
    MakeSpeedFx();
    if (!_speedFx) return;
    _speedFx->emission().rateOverTime = 0.0f;
    // The pool stopped it at the end of the last race; silent at rate 0, it streams again from "GO!".
    if (!_speedFx->isPlaying()) _speedFx->Play();
}

void UpgradeEffectControl::OnCountDownStart() {
    const PlayerController* player = PlayerController::Instance();
    // Without a player the racer stays null, and Step then works with speed 0.
    _player = player ? player->characterController.get() : nullptr;
    Initialize();
}

void UpgradeEffectControl::OnCountDownFinish() { StartRoutine(SpeedEffect()); }

float UpgradeEffectControl::NextFieldOfView(float current, float v, float dt) const {
    const float maxAtFirstLevel = _fovMinValue + (_fovMaxValue - _fovMinValue) * FirstLevelShareOfRange;
    // With the defaults at level 5 the top is 76 + 4 * 30 / 20 = 82, so speed 37.5 aims at 76 and
    // speed 50 at 82.
    const float top = maxAtFirstLevel + (_speedLevel - 1.0f) * (_fovMaxValue - _fovMinValue) / LevelsOverRange;
    const float target = _fovMinValue + (v - _minSpeed) * (top - _fovMinValue) / (_maxSpeed - _minSpeed);
    // The blend is limited to 1 so that a long frame lands on the target instead of overshooting
    // it; a frame of 0.02 s covers 4 percent of the gap at the default rate.
    const float t = std::clamp(dt * _fovSpeed, 0.0f, 1.0f);
    // Below the minimum speed the target falls under the smallest view, and this clamp holds it
    // there.
    return std::clamp(current + (target - current) * t, _fovMinValue, _fovMaxValue);
}

float UpgradeEffectControl::SpeedFxRate(float v) const {
    // With the defaults, level 5 at speed 50 gives 4 * 40 / 20 = 8. Below the minimum speed the
    // result is negative and becomes 0; above the maximum speed it keeps growing, with no upper
    // limit.
    const float rate = _speedFxMultiple *
                       ((_speedLevel - 1.0f) * (v - _minSpeed) * (_speedFxMaxEmitionRate - _speedFxMinEmitionRate) /
                        (_maxSpeed - _minSpeed)) /
                       LevelsOverRange;
    return std::max(rate, 0.0f);
}

void UpgradeEffectControl::Step() {
    _playerSpeed = _player ? _player->GetCurrentTotalSpeed() : 0.0f;
    if (const CameraController* cameras = CameraController::Instance())
        if (engine::render::Camera* camera = cameras->MainCamera())
            camera->SetFieldOfView(NextFieldOfView(camera->fieldOfView(), _playerSpeed, engine::Time::deltaTime()));
    MakeSpeedFx();
    if (_speedFx) _speedFx->emission().rateOverTime = SpeedFxRate(_playerSpeed);
}

engine::Routine UpgradeEffectControl::SpeedEffect() {
    if (!UpgradesOn()) co_return;
    // The flag is tested before the first step, so it must already be set when the routine begins;
    // once it drops the routine ends, and the next countdown finish starts a new one.
    while (*GameManager::GameStarted) {
        Step();
        co_await engine::WaitForEndOfFrame{};
    }
}

void UpgradeEffectControl::StopParticle() {
    if (_speedFx) _speedFx->Stop();
}
