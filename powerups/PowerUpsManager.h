#pragma once

#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/runtime/Template.h"
#include "platform/runtime/WorldLocal.h"
#include "powerups/PowerUpType.h"
#include "powerups/PowerUpsConfiguration.h"
#include "powerups/PowerUpsData.h"

class BotController;
class FreezeController;
class ElectricPowerupController;
class RocketController;
class ShieldController;
class PowerUpGhostController;
class PowerUpMagnetController;
class PowerUpWaveController;
class PowerUpSharkController;
class Powerup;
class PowerupController;
class PowerUpWidget;
struct PowerUpsRemoteConfiguration;
namespace engine {
class Transform;
}  // namespace engine
namespace engine::audio {
class AudioSource;
}  // namespace engine::audio
namespace Controller {
class CharController;
}  // namespace Controller

// One-instance owner of everything a power-up does in a race and of the power-up levels between
// races: the draws for a collected box, the effect starters, the in-race flags other subsystems
// read, the V2 levels with their prices and the rules that choose which kind an upgrade raises.
class PowerUpsManager : public SingletonMB<PowerUpsManager> {
public:
    using PowerUpType = ::PowerUpType;

    // One entry of the V1 show list.
    struct PowerUpStruc {
        PowerUpType PowerUp = PowerUpType::None;
    };

    static constexpr const char* PurchaseCountKey = "PowerUpPurchaseCount";
    static constexpr const char* AdjustedKey = "PowerUpAdjusted";

    // ---- gates ----
    static bool IsAvailable();
    static bool IsActive();
    // Set from IsAvailable and IsActive when the manager is created; read by the course generator.
    static inline engine::WorldLocal<bool> IsEnabled{false};
    static bool IsStaticSpawningEnabled();
    // The remote record (always present: the feature table makes it with its defaults).
    static const PowerUpsRemoteConfiguration& Config();
    static bool IsV2();

    // ---- designer fields ----
    engine::Ref<engine::audio::AudioSource> powerUpAudioSource;
    engine::Vector2 PowerupSpawnTimerSeconds{0.0f, 0.0f};
    engine::Template PowerupPrefab;
    std::vector<PowerUpStruc> PowerUpShowConf;
    engine::Template freezeControllerPrefab, shockControllerPrefab, rocketControllerPrefab, shieldControllerPrefab,
        GhostControllerPrefab, MagnetControllerPrefab, WaveControllerPrefab;
    engine::Template freezeControllerV2Prefab, shockControllerV2Prefab, rocketControllerV2Prefab,
        shieldControllerV2Prefab, GhostControllerV2Prefab, MagnetControllerV2Prefab, WaveControllerV2Prefab;
    engine::Template SharkControllerPrefab;
    PowerUpsConfiguration powerUpsV2Configuration;

    // Fills the designer fields from the records; template names are looked up in the world's
    // registry (an unknown one is logged and left empty).
    void Apply(const PowerUpsData::Manager& data, PowerUpsConfiguration configuration);

    // ---- run-time state ----
    engine::Ref<FreezeController> freezeController;
    engine::Ref<ElectricPowerupController> shockController;
    engine::Ref<ShieldController> shieldController;
    engine::Ref<PowerUpGhostController> ghostController;
    engine::Ref<PowerUpMagnetController> magnetController;
    engine::Ref<PowerUpWaveController> waveController;
    engine::Ref<PowerUpSharkController> sharkController;
    engine::Ref<RocketController> rocketController;
    engine::Ref<PowerUpWidget> powerUpFreezerWidget, powerUpRubberDuckWidget, powerUpShockWidget, powerUpGiantWidget;
    std::vector<engine::Ref<Powerup>> EnabledPowerups;
    std::vector<engine::Ref<PowerupController>> allPowerups;

    bool isPowerupCollected = false;
    bool canSpawnPowerup = true;
    bool isShieldOn = false;
    bool isFreezed = false;
    bool isRocketShot = false;

    float internalVolume = 1.0f;
    float masterVolume = 1.0f;
    bool isVolumeInitialized = false;
    float MasterVolume() const { return masterVolume; }
    void MasterVolume(float value);

    engine::Event<PowerUpType> PowerUpV2Upgrade;
    engine::Event<> PowerUpsV2RandomSelectionStart;
    engine::Event<> AllPowerUpsV2Reset;

    // ---- draw and start ----
    PowerUpType GetPowerUp();
    PowerUpType GetRandomPowerUpV2();
    void ActivateRoulette(PowerUpType type, float duration, bool isInstanceStart);
    void StartFreezePowerUp(Controller::CharController& charController);
    void StartShockPowerUp(Controller::CharController& charC);
    void EnableShield();
    void ShieldSpawn(Controller::CharController& cc);
    void StartGhostPowerUp();
    void StartMagnetPowerUp();
    void StartWaveController();
    void StartSharkController();
    void StartRocketPowerUp(Controller::CharController& charC, BotController* bot, int duckIndex);
    void SetGhostAnimation();

    // The remote record's level-table text of a kind (empty for kinds without one).
    static std::string GetPowerUpDataJson(PowerUpType type);

    // ---- effect values ----
    float GetFreezeTime() const;
    int GetRubberDuckAmount() const;
    float GetElectricAmount() const;
    float GetGiantTime() const;
    float GetGhostDuration() const;
    float GetMagnetDuration() const;
    float GetWaveDuration() const;
    float GetSharkDuration() const;

    // ---- levels and upgrades (V2) ----
    static std::string GetPlayerPrefPowerUpKey(PowerUpType type);
    const PowerUpSettings* GetPowerUpSettings(PowerUpType type) const;
    int GetPowerUpV2MaxLevel(PowerUpType type) const;
    int GetPowerUpV2CurrentLevel(PowerUpType type) const;
    bool IsPowerUpV2Locked(PowerUpType type) const;
    std::vector<PowerUpType> GetUnlockedPowerUps() const;
    void GetLockedAndUnlockedUpgradablePowerUps(std::vector<PowerUpType>& locked,
                                                std::vector<PowerUpType>& unlocked) const;
    bool AreAllPowerUpsV2MaxedOut() const;
    float GetPowerUpCurrentLevelAddedEffect(PowerUpType type) const;
    float GetPowerUpCurrentLevelTotalEffect(PowerUpType type) const;
    void UpgradePowerUpV2(PowerUpType type);
    void UpgradeRandomPowerUpLevel(PowerUpType excludedType);
    int GetPowerUpV2UpgradeCostCoins() const;
    int GetPowerUpV2UpgradeCostGems() const;
    bool HasEnoughCurrencyToBuyUpgrade() const;
    static int powerUpsV2UpgradeCount();
    static void powerUpsV2UpgradeCount(int value);
    static bool werePowerUpsAdjustedForExistingUsers();
    // Setting it always stores 1.
    static void werePowerUpsAdjustedForExistingUsers(bool value);

    // ---- names ----
    static std::string GetPowerUpTranslationKeyByType(PowerUpType type);
    static std::string GetPowerUpName(PowerUpType type);
    static std::string GetUpgradeUnitText(PowerUpType type);
    // The 1-based race index the upgrade analytics carry (1 outside a race).
    static int AnalyticsRaceIndex();

    // ---- mission services ----
    std::string GetRandomPowerUp();
    std::string GetUpgradablePowerUp(int upgradableCount, bool isGenericParam);
    std::string GetUpgradablePowerUpV2(int upgradableCount, bool isGenericParam);
    std::string GetRandomUnlockedPowerUpV2Name();

    // ---- course and race services ----
    void ResetPowerups();
    void SpawnStaticPowerups();
    void SpawnPowerUps(engine::Transform* parent);
    void StopSpawningPowerUps();
    void CleanPowerUps();
    // Drops boxes that no longer exist from allPowerups.
    void DropDestroyedPowerUps();
    // Makes a box from PowerupPrefab at the origin under `parent`, starts it and lists it.
    PowerupController* SpawnPowerUp(engine::Transform* parent);
    void DisableAllPowerUps();
    PowerUpWidget* GetPowerUpWidget(PowerUpType type) const;
    const PowerUpsConfiguration& PowerUpsV2Configuration() const { return powerUpsV2Configuration; }
    const std::vector<engine::Ref<PowerUpWidget>>& PowerUpWidgets() const { return powerUpWidgets; }

    // ---- debug ----
    void ResetAllPowerUpsV2();
    void MaxOutAllPowerUpsV2();

    // ---- timers ----
    void Freeze();

    int LastPowerUpIndex() const { return lastPowerUpIndex; }
    int PreviousRandomUnlockedPowerUpIndex() const { return previousRandomUnlockedPowerUpIndex; }
    PowerUpType PreviousRandomPowerUpType() const { return previousRandomPowerUpType; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Steps 4 to 6 of both draws: a uniform index that never repeats the previous one.
    static PowerUpType DrawFrom(const std::vector<PowerUpType>& list, int& previousIndex, const char* drawName);
    PowerUpType PickUpgrade(const std::vector<PowerUpType>& list, PowerUpType excludedType) const;
    float WidgetValue(PowerUpType type) const;
    // The live effect of a kind, made from its template on first use.
    template <class T>
    T* MakeOrReuse(engine::Ref<T>& live, const engine::Template& prefab, const char* what);
    engine::Routine FreezeTimer();
    engine::Routine ShieldTimer();
    engine::Routine SpawnPowerUpsRoutine(engine::Ref<engine::Transform> parent);

    std::vector<engine::Ref<PowerUpWidget>> powerUpWidgets;
    int lastPowerUpIndex = 0;
    int previousRandomUnlockedPowerUpIndex = 0;
    PowerUpType previousRandomPowerUpType = PowerUpType::None;
    engine::PerInstance<engine::RoutineHandle> freezeCoroutine;
    engine::PerInstance<engine::RoutineHandle> shieldCoroutine;
    engine::PerInstance<engine::RoutineHandle> spawnCoroutine;
    engine::PerInstance<engine::Subscription> onDie;
    engine::PerInstance<engine::Subscription> onFinishJumpStart;
};
