/*
 * Draws power-ups, starts their effects, spawns the boxes that carry them, and keeps the saved
 * levels and upgrade prices. Awake resolves templates and settings, then Start applies the remote
 * JSON and, for V2, swaps in the V2 templates that the starters read. A starter gets its effect
 * object from its template, starts it and lists it in EnabledPowerups, which DisableAllPowerUps
 * empties on the two events subscribed in OnEnable. In V1 the strength of an effect comes from the
 * widgets; in V2 it comes from levels in the key-value store, where a missing key means locked.
 */
#include "powerups/PowerUpsManager.h"

#include <algorithm>
#include <cmath>

#include "collection/missions/MissionsReportController.h"
#include "core/EventBus.h"
#include "core/audio/SoundEffect.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "core/haptic/HapticEvent.h"
#include "course/CollectableSpawnManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/i18n/Localization.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/runtime/Transform.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Format.h"
#include "platform/system/Text.h"
#include "powerups/PowerUpWidget.h"
#include "powerups/PowerupController.h"
#include "powerups/effects/ElectricPowerupController.h"
#include "powerups/effects/FreezeController.h"
#include "powerups/effects/PowerUpGhostController.h"
#include "powerups/effects/PowerUpMagnetController.h"
#include "powerups/effects/PowerUpSharkController.h"
#include "powerups/effects/PowerUpWaveController.h"
#include "powerups/effects/RocketController.h"
#include "powerups/effects/ShieldController.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "racers/CharController.h"
#include "racers/camera/CameraController.h"
#include "screens/PowerUpView.h"
#include "services/AnalyticsController.h"

using engine::storage::KeyValueStore;
using Trevant::Features::Missions::MissionsReportParamType;
using Trevant::Features::Missions::MissionsType;
using Trevant::Features::Missions::Reporting::MissionsReportController;

namespace {

// An empty name gives an empty template without a warning, so a field left blank in the data is
// accepted quietly; only a name that isn't registered is logged.
engine::Template FindTemplate(const std::string& name) {
    if (name.empty()) return {};
    engine::Template found = engine::TemplateRegistry::Current().Find(name);
    if (!found) engine::Log::Warning("PowerUpsManager: no template named \"" + name + "\".");
    return found;
}

// The text also becomes part of the storage key, as in "PowerUpFreeze", so renaming an enumerator
// would cut players off from their saved level.
std::string KindName(PowerUpType type) { return std::string(engine::system::Enum<PowerUpType>::NameOf(type)); }

void ReportPowerUpMission(MissionsType kind, const std::string& name) {
    MissionsReportController::ReportMission(kind, MissionsReportController::Parameters{
                                                      {MissionsReportParamType::PowerUp_Name, name}});
}

// Without a running GameManager the haptic is dropped, so the starters can call this at any time.
void ApplyHaptic(Haptic::HapticEvent event) {
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(event);
}

}  // namespace

// ---- gates ----

bool PowerUpsManager::IsAvailable() { return FeatureManager::Configuration().PowerUpV2(); }

// RaceNum counts from 0 and the configured value from 1. With a first appearance of 3, RaceNum 1
// gives 2 and stays off, while RaceNum 2 gives 3 and turns power-ups on. Without a race manager it
// counts as the first race.
bool PowerUpsManager::IsActive() {
    if (!IsAvailable()) return false;
    const RaceManager* race = RaceManager::Instance();
    const int raceNumber = race ? race->RaceSettings.RaceNum : 0;
    return raceNumber + 1 >= Config().GetFirstTimeAppearanceValue();
}

bool PowerUpsManager::IsStaticSpawningEnabled() { return Config().SpawnStaticPowerUps; }

const PowerUpsRemoteConfiguration& PowerUpsManager::Config() { return FeatureManager::Configuration().PowerUps.Config(); }

bool PowerUpsManager::IsV2() { return Config().IsV2; }

// ---- creation ----

void PowerUpsManager::Apply(const PowerUpsData::Manager& data, PowerUpsConfiguration configuration) {
    // With fewer than two numbers the range the manager already has is kept; numbers after the
    // second are ignored.
    if (data.PowerupSpawnTimerSeconds.size() >= 2)
        PowerupSpawnTimerSeconds = {data.PowerupSpawnTimerSeconds[0], data.PowerupSpawnTimerSeconds[1]};
    PowerupPrefab = FindTemplate(data.PowerupPrefab);
    PowerUpShowConf.clear();
    // The values are raw integers from a file, so each is checked before it enters the list; the
    // draws can then rely on playable types alone.
    for (int value : data.PowerUpShowConf) {
        const auto type = static_cast<PowerUpType>(value);
        if (PowerUpTypes::IsPlayable(type))
            PowerUpShowConf.push_back({type});
        else
            engine::Log::Warning("PowerUpsManager: the show list names no power-up with value " +
                                 std::to_string(value) + "; it is left out.");
    }
    // Both sets are resolved here, though the starters read only the first; Start copies the V2
    // set over it when V2 is on. Shark has a single template, which Start leaves alone.
    freezeControllerPrefab = FindTemplate(data.freezeControllerPrefab);
    shockControllerPrefab = FindTemplate(data.shockControllerPrefab);
    rocketControllerPrefab = FindTemplate(data.rocketControllerPrefab);
    shieldControllerPrefab = FindTemplate(data.shieldControllerPrefab);
    GhostControllerPrefab = FindTemplate(data.GhostControllerPrefab);
    MagnetControllerPrefab = FindTemplate(data.MagnetControllerPrefab);
    WaveControllerPrefab = FindTemplate(data.WaveControllerPrefab);
    freezeControllerV2Prefab = FindTemplate(data.freezeControllerV2Prefab);
    shockControllerV2Prefab = FindTemplate(data.shockControllerV2Prefab);
    rocketControllerV2Prefab = FindTemplate(data.rocketControllerV2Prefab);
    shieldControllerV2Prefab = FindTemplate(data.shieldControllerV2Prefab);
    GhostControllerV2Prefab = FindTemplate(data.GhostControllerV2Prefab);
    MagnetControllerV2Prefab = FindTemplate(data.MagnetControllerV2Prefab);
    WaveControllerV2Prefab = FindTemplate(data.WaveControllerV2Prefab);
    SharkControllerPrefab = FindTemplate(data.SharkControllerPrefab);
    powerUpsV2Configuration = std::move(configuration);
}

void PowerUpsManager::Awake() {
    SingletonMB<PowerUpsManager>::Awake();
    // A manager without scene data takes the designer files.
    if (!PowerupPrefab && powerUpsV2Configuration.powerUpSettings.empty()) {
        // Registration has to come first, because Apply looks each name up in the registry at
        // once. The other way round, the lookups of these designer templates would come back empty
        // with a warning.
        PowerUpsData::RegisterTemplates();
        Apply(PowerUpsData::LoadManager(), PowerUpsConfiguration::Load());
    }
    // Worked out at Awake, from the race number of that moment; it doesn't follow later changes of
    // the race number or the configuration by itself.
    IsEnabled = IsAvailable() && IsActive();

    for (PowerUpWidget* widget : engine::Object::FindObjectsOfType<PowerUpWidget>(true)) {
        // Only the four types with a named slot are taken. A widget of another type is skipped
        // entirely, so it doesn't enter powerUpWidgets here either. If two widgets share a type,
        // the slot keeps the later one, while GetPowerUpWidget returns the earlier live one from
        // the list.
        engine::Ref<PowerUpWidget>* slot = nullptr;
        switch (widget->powerUpType) {
            case PowerUpType::Freeze: slot = &powerUpFreezerWidget; break;
            case PowerUpType::RubberDuck: slot = &powerUpRubberDuckWidget; break;
            case PowerUpType::Shock: slot = &powerUpShockWidget; break;
            case PowerUpType::Giant: slot = &powerUpGiantWidget; break;
            default: break;
        }
        if (!slot) continue;
        *slot = widget;
        powerUpWidgets.emplace_back(widget);
    }
    // MasterVolume may have run before Awake and already recorded the source's own volume. The
    // flag keeps the scaled volume from being taken for the original one.
    if (const engine::audio::AudioSource* source = powerUpAudioSource.get(); source && !isVolumeInitialized) {
        internalVolume = source->volume();
        isVolumeInitialized = true;
    }
}

// An empty string means that there is no remote override, and Start then leaves the settings as
// they were loaded.
std::string PowerUpsManager::GetPowerUpDataJson(PowerUpType type) {
    const PowerUpsRemoteConfiguration& config = Config();
    switch (type) {
        case PowerUpType::Freeze: return config.FreezeConfigurationJson;
        case PowerUpType::RubberDuck: return config.RubberDuckConfigurationJson;
        case PowerUpType::Shock: return config.ShockConfigurationJson;
        case PowerUpType::Giant: return config.GiantConfigurationJson;
        case PowerUpType::Ghost: return config.GhostConfigurationJson;
        case PowerUpType::Magnet: return config.MagnetConfigurationJson;
        case PowerUpType::Wave: return config.WaveConfigurationJson;
        case PowerUpType::Shark: return config.SharkConfigurationJson;
        default: return {};
    }
}

void PowerUpsManager::Start() {
    // The import runs before anything below reads IsInitiallyUnlocked or the maximum level, so
    // that the values it brings in count for unlocking and for clamping levels.
    for (PowerUpSettings& settings : powerUpsV2Configuration.powerUpSettings) {
        const std::string json = GetPowerUpDataJson(settings.type);
        if (!json.empty() && settings.data) settings.data->ImportFromJson(json, "PowerUp" + KindName(settings.type));
    }
    // V1 stops here: it keeps the first set of templates and writes no levels to the store.
    if (!IsV2()) return;

    freezeControllerPrefab = freezeControllerV2Prefab;
    shockControllerPrefab = shockControllerV2Prefab;
    rocketControllerPrefab = rocketControllerV2Prefab;
    shieldControllerPrefab = shieldControllerV2Prefab;
    GhostControllerPrefab = GhostControllerV2Prefab;
    MagnetControllerPrefab = MagnetControllerV2Prefab;
    WaveControllerPrefab = WaveControllerV2Prefab;

    for (const PowerUpSettings& settings : powerUpsV2Configuration.powerUpSettings) {
        if (!PowerUpTypes::IsPlayable(settings.type) || !settings.data || !settings.data->IsInitiallyUnlocked) continue;
        const std::string key = GetPlayerPrefPowerUpKey(settings.type);
        // The mere presence of the key means unlocked, and 0 is the first unlocked level. The
        // HasKey test matters because Start runs again in later sessions and would otherwise put a
        // saved level back to 0.
        if (!KeyValueStore::HasKey(key)) KeyValueStore::SetInt(key, 0);
    }

    // Players who held levels before upgrades were counted pay as if they had bought them.
    if (!werePowerUpsAdjustedForExistingUsers()) {
        for (PowerUpType type : PowerUpTypes::Playable)
            powerUpsV2UpgradeCount(powerUpsV2UpgradeCount() + std::max(0, GetPowerUpV2CurrentLevel(type)));
        // Setting the flag makes the sum above a one-time step. Saved levels of 3 and 2 raise the
        // count by 5; run again, they would raise it by another 5 and push up every later price. A
        // new player adds 0 and is flagged too, since later upgrades are counted as they are
        // bought.
        werePowerUpsAdjustedForExistingUsers(true);
    }
}

void PowerUpsManager::OnEnable() {
    // The callback captures this, so the subscription is kept in a member and dropped in
    // OnDisable; a disabled manager no longer reacts.
    onDie.value = EventBus::OnDie->Subscribe([this] { DisableAllPowerUps(); });
    onFinishJumpStart.value = EventBus::OnFinishJumpStart->Subscribe([this] { DisableAllPowerUps(); });
}

void PowerUpsManager::OnDisable() {
    onDie.value.Reset();
    onFinishJumpStart.value.Reset();
}

// Scales from the source's own volume, recorded once, and not from its current one. With an own
// volume of 0.8, a value of 0.5 sets 0.4, and setting 0.5 again still gives 0.4 where rescaling
// the current volume would give 0.2. Without a source only masterVolume is stored.
void PowerUpsManager::MasterVolume(float value) {
    engine::audio::AudioSource* source = powerUpAudioSource.get();
    if (source && !isVolumeInitialized) {
        internalVolume = source->volume();
        isVolumeInitialized = true;
    }
    masterVolume = value;
    if (source) source->SetVolume(internalVolume * value);
}

// ---- draws ----

PowerUpType PowerUpsManager::DrawFrom(const std::vector<PowerUpType>& list, int& previousIndex, const char* drawName) {
    // Draws an index and, if it equals the last one, moves on to the next, wrapping at the end:
    // with three entries and 2 drawn twice running, the second draw gives 0. The entry after the
    // last drawn one is therefore twice as likely as the others. A list of one entry keeps giving
    // that entry. previousIndex is a position, so each list needs its own.
    if (list.empty()) {
        engine::Log::Warning(std::string("PowerUpManager: ") + drawName + " has no power-up to draw; none is given.");
        return PowerUpType::None;
    }
    const int count = static_cast<int>(list.size());
    int i = engine::Random::Range(0, count);
    if (i == previousIndex) i = (i + 1) % count;
    previousIndex = i;
    return list[static_cast<std::size_t>(i)];
}

// Starts from the configured show list and takes out what may not appear now. If nothing is left,
// DrawFrom logs and the caller gets None.
PowerUpType PowerUpsManager::GetPowerUp() {
    std::vector<PowerUpType> list;
    list.reserve(PowerUpShowConf.size());
    for (const PowerUpStruc& entry : PowerUpShowConf) list.push_back(entry.PowerUp);
    const auto removeFirst = [&list](PowerUpType type) {
        auto it = std::find(list.begin(), list.end(), type);
        if (it != list.end()) list.erase(it);
    };
    // Only live widgets can lock a type here, so a type without a widget is not held back by this
    // step.
    for (const auto& widget : powerUpWidgets)
        if (const PowerUpWidget* live = widget.get(); live && live->IsLocked()) removeFirst(live->powerUpType);
    // These four take their strength from V2 levels alone and have no widget slot in Awake, so V1
    // must not draw them.
    if (!IsV2())
        for (PowerUpType type : {PowerUpType::Magnet, PowerUpType::Wave, PowerUpType::Ghost, PowerUpType::Shark})
            removeFirst(type);
    return DrawFrom(list, lastPowerUpIndex, "the show list");
}

PowerUpType PowerUpsManager::GetRandomPowerUpV2() {
    return DrawFrom(GetUnlockedPowerUps(), previousRandomUnlockedPowerUpIndex, "the unlocked list");
}

void PowerUpsManager::ActivateRoulette(PowerUpType type, float duration, bool isInstanceStart) {
    if (PowerUpView* view = PowerUpView::Instance()) view->SetPowerUpSprite(type, duration, isInstanceStart);
}

// ---- starters ----

template <class T>
T* PowerUpsManager::MakeOrReuse(engine::Ref<T>& live, const engine::Template& prefab, const char* what) {
    // Keeps one object per effect. A live one is switched on again, as it may have been
    // deactivated since its last use; otherwise the template is instantiated and remembered in the
    // caller's reference. A null result means that nothing was started, so each starter has to
    // test it before using the effect.
    if (T* existing = live.get()) {
        existing->gameObject().SetActive(true);
        return existing;
    }
    engine::GameObject* object = engine::Object::Instantiate(prefab);
    T* made = object ? object->GetComponent<T>() : nullptr;
    if (!made) {
        engine::Log::Error(std::string("PowerUpsManager: the ") + what + " template holds no effect; it does not start.");
        // An object without the expected component would otherwise stay in the scene with nothing
        // referring to it.
        if (object) engine::Object::Destroy(*object);
        return nullptr;
    }
    live = made;
    return made;
}

void PowerUpsManager::StartFreezePowerUp(Controller::CharController& charController) {
    FreezeController* effect = MakeOrReuse(freezeController, freezeControllerPrefab, "freeze");
    if (!effect) return;
    effect->StartFreeze(charController.charRigidController.get());
    // Each start adds an entry, for a reused effect as well, so DisablePowerUp may be called more
    // than once on the same object.
    EnabledPowerups.emplace_back(effect);
}

void PowerUpsManager::StartShockPowerUp(Controller::CharController& charC) {
    ElectricPowerupController* effect = MakeOrReuse(shockController, shockControllerPrefab, "shock");
    if (!effect) return;
    effect->StartElectric(&charC);
    EnabledPowerups.emplace_back(effect);
}

void PowerUpsManager::EnableShield() {
    isShieldOn = true;
    // The old timer has to be stopped first, or it would clear isShieldOn in the middle of the new
    // one. With a shield of 5 seconds renewed after 3, the shield then ends at 8 seconds, not at
    // 5.
    StopRoutine(shieldCoroutine.value);
    shieldCoroutine.value = StartRoutine(ShieldTimer());
}

engine::Routine PowerUpsManager::ShieldTimer() {
    // The shield lasts as long as the Giant value says. The value is read once, when the wait
    // starts, so an upgrade bought meanwhile counts from the next shield on.
    co_await engine::WaitForSeconds(GetGiantTime());
    if (CameraController* camera = CameraController::Instance()) camera->SetPowerUpOffset(false);
    isShieldOn = false;
}

// Makes only the visible shield; the isShieldOn flag and its timer belong to EnableShield. The
// haptic and the sound come before the template check, so they are given even when no effect can
// be made.
void PowerUpsManager::ShieldSpawn(Controller::CharController& cc) {
    ApplyHaptic(Haptic::HapticEvent::PlayerLanded);
    if (SoundEffect* sound = SoundEffect::Instance()) sound->Play_Shield();
    ShieldController* effect = MakeOrReuse(shieldController, shieldControllerPrefab, "shield");
    if (!effect) return;
    // The shield is placed on the character's visual before it gets its target. Without a visual
    // container it keeps the pose it has, which for a reused object is that of its last use.
    if (const engine::Transform* container = cc.CharVisualContainer.get())
        effect->transform().SetPositionAndRotation(container->position(), container->rotation());
    effect->SetTarget(&cc);
    EnabledPowerups.emplace_back(effect);
}

// Ghost, magnet, wave and shark start alike and take no character. The effect enters
// EnabledPowerups only if it was really made, so the list gets no null entry from a failed
// template.
void PowerUpsManager::StartGhostPowerUp() {
    if (PowerUpGhostController* effect = MakeOrReuse(ghostController, GhostControllerPrefab, "ghost")) {
        effect->EnablePowerUp();
        EnabledPowerups.emplace_back(effect);
    }
}

void PowerUpsManager::StartMagnetPowerUp() {
    if (PowerUpMagnetController* effect = MakeOrReuse(magnetController, MagnetControllerPrefab, "magnet")) {
        effect->EnablePowerUp();
        EnabledPowerups.emplace_back(effect);
    }
}

void PowerUpsManager::StartWaveController() {
    if (PowerUpWaveController* effect = MakeOrReuse(waveController, WaveControllerPrefab, "wave")) {
        effect->EnablePowerUp();
        EnabledPowerups.emplace_back(effect);
    }
}

void PowerUpsManager::StartSharkController() {
    if (PowerUpSharkController* effect = MakeOrReuse(sharkController, SharkControllerPrefab, "shark")) {
        effect->EnablePowerUp();
        EnabledPowerups.emplace_back(effect);
    }
}

// Unlike the other starters this one makes a new object on each call, because several ducks of one
// shot can be under way together.
void PowerUpsManager::StartRocketPowerUp(Controller::CharController& charC, BotController* bot, int duckIndex) {
    const engine::Transform* container = charC.CharVisualContainer.get();
    // The visual container gives the start pose when there is one; otherwise the character's own
    // transform does, so a duck always has a place to start from.
    const engine::Vector3 position = container ? container->position() : charC.transform().position();
    const engine::Quaternion rotation = container ? container->rotation() : charC.transform().rotation();
    engine::GameObject* object = engine::Object::Instantiate(rocketControllerPrefab, position, rotation);
    RocketController* duck = object ? object->GetComponent<RocketController>() : nullptr;
    if (!duck) {
        engine::Log::Error("PowerUpsManager: the rocket template holds no effect; no duck is fired.");
        if (object) engine::Object::Destroy(*object);
        return;
    }
    // Holds just the latest duck; the earlier ones are still reached through EnabledPowerups.
    rocketController = duck;
    isRocketShot = true;
    // Spaces the ducks of one shot by their index. With a ShowingDelay of 0.5, ducks 0, 1 and 2
    // appear after 0, 0.5 and 1 second. The delay is read from the new duck, so it comes from the
    // template.
    duck->SetTarget(&charC, bot, duckIndex > 0 ? duck->ShowingDelay * static_cast<float>(duckIndex) : 0.0f);
    EnabledPowerups.emplace_back(duck);
}

// Starts only the blinking, without EnablePowerUp and without an entry in EnabledPowerups. If no
// ghost is alive, this makes one.
void PowerUpsManager::SetGhostAnimation() {
    if (PowerUpGhostController* effect = MakeOrReuse(ghostController, GhostControllerPrefab, "ghost"))
        effect->EnableBlinkMaterial();
}

// ---- effect values ----

float PowerUpsManager::WidgetValue(PowerUpType type) const {
    const PowerUpWidget* widget = GetPowerUpWidget(type);
    return widget ? widget->GetCurrentPowerUpValue() : 0.0f;
}

float PowerUpsManager::GetFreezeTime() const {
    return IsV2() ? GetPowerUpCurrentLevelTotalEffect(PowerUpType::Freeze) : WidgetValue(PowerUpType::Freeze);
}

// Ducks are counted in whole numbers, so the fraction is cut in both versions: 2.9 gives 2 ducks.
int PowerUpsManager::GetRubberDuckAmount() const {
    const float amount =
        IsV2() ? GetPowerUpCurrentLevelTotalEffect(PowerUpType::RubberDuck) : WidgetValue(PowerUpType::RubberDuck);
    return static_cast<int>(std::trunc(amount));
}

float PowerUpsManager::GetElectricAmount() const {
    return IsV2() ? GetPowerUpCurrentLevelTotalEffect(PowerUpType::Shock) : std::trunc(WidgetValue(PowerUpType::Shock));
}

float PowerUpsManager::GetGiantTime() const {
    return IsV2() ? GetPowerUpCurrentLevelTotalEffect(PowerUpType::Giant) : std::trunc(WidgetValue(PowerUpType::Giant));
}

// These four have no V1 branch, matching GetPowerUp, which leaves them out of the V1 draw. Without
// settings for the type they return 0.
float PowerUpsManager::GetGhostDuration() const { return GetPowerUpCurrentLevelTotalEffect(PowerUpType::Ghost); }
float PowerUpsManager::GetMagnetDuration() const { return GetPowerUpCurrentLevelTotalEffect(PowerUpType::Magnet); }
float PowerUpsManager::GetWaveDuration() const { return GetPowerUpCurrentLevelTotalEffect(PowerUpType::Wave); }
float PowerUpsManager::GetSharkDuration() const { return GetPowerUpCurrentLevelTotalEffect(PowerUpType::Shark); }

// ---- levels ----

std::string PowerUpsManager::GetPlayerPrefPowerUpKey(PowerUpType type) { return "PowerUp" + KindName(type); }

// Returns the first entry of the type, or null. The pointer leads into powerUpsV2Configuration, so
// it must not be kept across a call to Apply, which replaces that configuration.
const PowerUpSettings* PowerUpsManager::GetPowerUpSettings(PowerUpType type) const {
    for (const PowerUpSettings& settings : powerUpsV2Configuration.powerUpSettings)
        if (settings.type == type) return &settings;
    return nullptr;
}

// A type without settings or data has a maximum of 0, which also makes its current level read as
// at most 0.
int PowerUpsManager::GetPowerUpV2MaxLevel(PowerUpType type) const {
    const PowerUpSettings* settings = GetPowerUpSettings(type);
    return settings && settings->data ? settings->data->MaxLevel() : 0;
}

// The saved level is cut to the present maximum, so a saved 7 reads as 5 if the configuration now
// ends at 5. A locked type reads as 0, just like one that is unlocked and not yet upgraded;
// IsPowerUpV2Locked tells them apart.
int PowerUpsManager::GetPowerUpV2CurrentLevel(PowerUpType type) const {
    return std::min(KeyValueStore::GetInt(GetPlayerPrefPowerUpKey(type), 0), GetPowerUpV2MaxLevel(type));
}

// A type without settings or data counts as locked even if a level is saved, so a power-up dropped
// from the configuration can't be drawn.
bool PowerUpsManager::IsPowerUpV2Locked(PowerUpType type) const {
    const PowerUpSettings* settings = GetPowerUpSettings(type);
    return !settings || !settings->data || !KeyValueStore::HasKey(GetPlayerPrefPowerUpKey(type));
}

std::vector<PowerUpType> PowerUpsManager::GetUnlockedPowerUps() const {
    std::vector<PowerUpType> unlocked;
    for (const PowerUpSettings& settings : powerUpsV2Configuration.powerUpSettings)
        if (PowerUpTypes::IsPlayable(settings.type) && !IsPowerUpV2Locked(settings.type))
            unlocked.push_back(settings.type);
    return unlocked;
}

// Splits the types that still have levels to gain. A type at its maximum lands in neither list,
// and both lists are cleared first, so a caller may pass used vectors.
void PowerUpsManager::GetLockedAndUnlockedUpgradablePowerUps(std::vector<PowerUpType>& locked,
                                                             std::vector<PowerUpType>& unlocked) const {
    locked.clear();
    unlocked.clear();
    for (const PowerUpSettings& settings : powerUpsV2Configuration.powerUpSettings) {
        const PowerUpType type = settings.type;
        if (!PowerUpTypes::IsPlayable(type) || GetPowerUpV2CurrentLevel(type) >= GetPowerUpV2MaxLevel(type)) continue;
        (IsPowerUpV2Locked(type) ? locked : unlocked).push_back(type);
    }
}

// Also true when the configuration lists no playable type at all, since both lists are empty then.
bool PowerUpsManager::AreAllPowerUpsV2MaxedOut() const {
    std::vector<PowerUpType> locked, unlocked;
    GetLockedAndUnlockedUpgradablePowerUps(locked, unlocked);
    return locked.empty() && unlocked.empty();
}

float PowerUpsManager::GetPowerUpCurrentLevelAddedEffect(PowerUpType type) const {
    const PowerUpSettings* settings = GetPowerUpSettings(type);
    return settings && settings->data ? settings->data->AddedEffect(GetPowerUpV2CurrentLevel(type)) : 0.0f;
}

// A locked type reads as level 0, so this gives the effect of level 0 for it and not nothing;
// callers that care have to check the lock themselves.
float PowerUpsManager::GetPowerUpCurrentLevelTotalEffect(PowerUpType type) const {
    const PowerUpSettings* settings = GetPowerUpSettings(type);
    return settings && settings->data ? settings->data->TotalEffect(GetPowerUpV2CurrentLevel(type)) : 0.0f;
}

// The overload without an argument reads the saved count and the one with an argument writes it.
// The count is shared by all types and drives both the price and the fixed order of the first
// upgrades.
int PowerUpsManager::powerUpsV2UpgradeCount() { return KeyValueStore::GetInt(PurchaseCountKey, 0); }
void PowerUpsManager::powerUpsV2UpgradeCount(int value) { KeyValueStore::SetInt(PurchaseCountKey, value); }
bool PowerUpsManager::werePowerUpsAdjustedForExistingUsers() { return KeyValueStore::GetInt(AdjustedKey, 0) != 0; }
void PowerUpsManager::werePowerUpsAdjustedForExistingUsers(bool value) {
    (void)value;
    KeyValueStore::SetInt(AdjustedKey, 1);
}

// ---- upgrades ----

void PowerUpsManager::UpgradePowerUpV2(PowerUpType type) {
    const int max = GetPowerUpV2MaxLevel(type);
    const std::string key = GetPlayerPrefPowerUpKey(type);
    // Read before SetInt below creates the key; afterwards an unlock could no longer be told from
    // an upgrade.
    const bool stored = KeyValueStore::HasKey(key);
    // A locked type starts from -1, so its first purchase saves level 0, which unlocks it, and the
    // next one saves 1.
    const int level = stored ? GetPowerUpV2CurrentLevel(type) : -1;
    const MissionsType kind = stored ? MissionsType::Upgrade_Powerup : MissionsType::Unlock_Powerup;
    // At the maximum nothing is saved, counted or reported.
    if (level >= max) return;
    KeyValueStore::SetInt(key, level + 1);
    powerUpsV2UpgradeCount(powerUpsV2UpgradeCount() + 1);
    // Raised after the level and the count are saved, so that listeners read the new level and the
    // new price.
    PowerUpV2Upgrade.Raise(type);
    AnalyticsController::PowerUpUpgradeBought(KindName(type), level + 1, AnalyticsRaceIndex());
    ReportPowerUpMission(kind, GetPowerUpName(type));
}

// A single entry is returned even if it is excluded or was picked last, as there is no
// alternative. With more entries both types are ruled out, so a list of two can end up empty: one
// is excluded, the other was the last pick. The caller then gets None.
PowerUpType PowerUpsManager::PickUpgrade(const std::vector<PowerUpType>& list, PowerUpType excludedType) const {
    if (list.size() == 1) return list.front();
    std::vector<PowerUpType> candidates;
    for (PowerUpType type : list)
        if (type != excludedType && type != previousRandomPowerUpType) candidates.push_back(type);
    if (candidates.empty()) {
        engine::Log::Warning("PowerUpManager: every upgradable power-up is excluded or was picked last; none is picked.");
        return PowerUpType::None;
    }
    return candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

void PowerUpsManager::UpgradeRandomPowerUpLevel(PowerUpType excludedType) {
    const int count = powerUpsV2UpgradeCount();
    const std::vector<int>& rigged = Config().RiggedUpgradeOrderInPowerUpType;
    // The first three upgrades follow the configured order, with the count so far as the index:
    // the second upgrade, at count 1, takes entry 1. excludedType plays no part in this path.
    if (count >= 0 && count <= 2) {
        // If one of the listed types is already at its maximum, the whole fixed order is passed
        // over in favour of the draw. An empty list passes this test and is then caught by the
        // size check.
        const bool allBelowMax = std::all_of(rigged.begin(), rigged.end(), [this](int value) {
            const auto type = static_cast<PowerUpType>(value);
            return GetPowerUpV2CurrentLevel(type) < GetPowerUpV2MaxLevel(type);
        });
        if (allBelowMax) {
            if (rigged.size() == 3) {
                UpgradePowerUpV2(static_cast<PowerUpType>(rigged[static_cast<std::size_t>(count)]));
                return;
            }
            // Only an order of three says where the first three upgrades go; the others draw.
            engine::Log::Warning(engine::system::Format(
                "PowerUpManager: the rigged upgrade order has {0} entries instead of 3; the upgrade is drawn.",
                static_cast<int>(rigged.size())));
        }
    }

    std::vector<PowerUpType> locked, unlocked;
    GetLockedAndUnlockedUpgradablePowerUps(locked, unlocked);
    PowerUpType pick = PowerUpType::None;
    if (!locked.empty() && !unlocked.empty()) {
        // The setting is a percentage: 30 becomes 0.3, so about 30 draws in 100 improve an
        // unlocked power-up and the rest open a locked one.
        const bool fromUnlocked = engine::Random::value() < Config().ChanceToUpgradeUnlockedPowerUpInPercentage / 100.0f;
        pick = PickUpgrade(fromUnlocked ? unlocked : locked, excludedType);
    } else if (!locked.empty() || !unlocked.empty()) {
        // Only one of the lists has entries, so the chance is not consulted. If both are empty,
        // everything is at its maximum and pick stays None.
        pick = PickUpgrade(locked.empty() ? unlocked : locked, excludedType);
    }
    // Remembered so that the next draw avoids this type. A failed pick stores None, which bars no
    // type next time.
    previousRandomPowerUpType = pick;
    if (pick == PowerUpType::None) {
        engine::Log::Error(engine::system::Format("PowerUpManager: Can't increment power-up of type {0}", KindName(pick)));
        return;
    }
    UpgradePowerUpV2(pick);
}

// The price rises with every upgrade bought, whichever type it was for. With a base of 100 and 50
// added, the price after 3 upgrades is 100 + 50 * 3 = 250.
int PowerUpsManager::GetPowerUpV2UpgradeCostCoins() const {
    return Config().CoinsBasePrice + Config().CoinsAddedPrice * powerUpsV2UpgradeCount();
}

int PowerUpsManager::GetPowerUpV2UpgradeCostGems() const {
    return Config().GemsBasePrice + Config().GemsAddedPrice * powerUpsV2UpgradeCount();
}

// Only checks and takes nothing from the balance. BuyWithRV needs no currency and is tested before
// the wallet, so it also holds without one; BuyWithCoins then decides between coins and gems.
bool PowerUpsManager::HasEnoughCurrencyToBuyUpgrade() const {
    const PowerUpsRemoteConfiguration& config = Config();
    if (config.BuyWithRV) return true;
    const CurrencyManager* wallet = CurrencyManager::Instance();
    if (!wallet) return false;
    return config.BuyWithCoins ? wallet->IsEnoughBalance(CurrencyType::Coins, GetPowerUpV2UpgradeCostCoins())
                               : wallet->IsEnoughBalance(CurrencyType::Gems, GetPowerUpV2UpgradeCostGems());
}

// ---- names ----

std::string PowerUpsManager::GetPowerUpTranslationKeyByType(PowerUpType type) {
    switch (type) {
        case PowerUpType::Freeze: return "FREEZE";
        case PowerUpType::RubberDuck: return "DUCK";
        case PowerUpType::Shock: return "SHOCK";
        case PowerUpType::Giant: return "GIANT";
        case PowerUpType::Ghost: return "GHOST";
        case PowerUpType::Magnet: return "MAGNET";
        case PowerUpType::Wave: return "WAVE";
        case PowerUpType::Shark: return "SHARK";
        default: return {};
    }
}

// A missing or blank translation falls back to the enumerator's name, except for RubberDuck, which
// is shown as "Duck". Since the result depends on the language, it must not be used as a storage
// key.
std::string PowerUpsManager::GetPowerUpName(PowerUpType type) {
    const std::string term = GetPowerUpTranslationKeyByType(type);
    std::string name = term.empty() ? std::string() : engine::i18n::Localization::GetTranslation(term);
    if (!engine::system::Text::IsNullOrWhiteSpace(name)) return name;
    return type == PowerUpType::RubberDuck ? "Duck" : KindName(type);
}

// Counts races from 1, as IsActive does; without a race manager it reports 1.
int PowerUpsManager::AnalyticsRaceIndex() {
    const RaceManager* race = RaceManager::Instance();
    return (race ? race->RaceSettings.RaceNum : 0) + 1;
}

// Values are shown in "s" for every type but the ducks, which are counted and get the translated
// word in lower case, or "duck" if there is no translation.
std::string PowerUpsManager::GetUpgradeUnitText(PowerUpType type) {
    if (type != PowerUpType::RubberDuck) return "s";
    const std::string duck = engine::i18n::Localization::GetTranslation("DUCK");
    return engine::system::Text::IsNullOrWhiteSpace(duck) ? "duck" : engine::system::Text::ToLower(duck);
}

// ---- mission services ----

std::string PowerUpsManager::GetRandomPowerUp() {
    // Draws evenly among the live widgets that are unlocked and returns the enumerator's name, not
    // the translated one. An empty string means that there was none to choose from.
    std::vector<PowerUpType> unlocked;
    for (const auto& widget : powerUpWidgets)
        if (const PowerUpWidget* live = widget.get(); live && !live->IsLocked()) unlocked.push_back(live->powerUpType);
    if (unlocked.empty()) {
        engine::Log::Warning("Cannot get random locked power-up");
        return {};
    }
    return KindName(unlocked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(unlocked.size())))]);
}

std::string PowerUpsManager::GetUpgradablePowerUp(int upgradableCount, bool isGenericParam) {
    std::vector<const PowerUpWidget*> candidates;
    for (const auto& widget : powerUpWidgets)
        if (const PowerUpWidget* live = widget.get(); live && !live->IsMaxedOut()) candidates.push_back(live);
    // The test for an empty list is needed on its own: with an upgradableCount of 0 the size
    // comparison would pass, and the pick below would index an empty vector.
    if (candidates.empty() || static_cast<int>(candidates.size()) < upgradableCount) {
        engine::Log::Warning("Cannot get random upgradable power-up");
        return {};
    }
    const PowerUpWidget* pick =
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    // With isGenericParam the one picked type must have room for all the upgrades: at level 3 of 5
    // a count of 2 fits, as 5 >= 2 + 3, but a count of 3 gives an empty string. There is no second
    // pick, so an empty result doesn't mean that no other type would fit.
    if (!isGenericParam || pick->GetMaxLevel() >= upgradableCount + pick->GetCurrentLevel()) return KindName(pick->powerUpType);
    return {};
}

// Works like GetUpgradablePowerUp, but on saved levels, and locked types are candidates too,
// counting as level 0. It returns the name from GetPowerUpName, the same text UpgradePowerUpV2
// reports to the missions, so the two should change together.
std::string PowerUpsManager::GetUpgradablePowerUpV2(int upgradableCount, bool isGenericParam) {
    std::vector<PowerUpType> candidates, unlocked;
    GetLockedAndUnlockedUpgradablePowerUps(candidates, unlocked);
    candidates.insert(candidates.end(), unlocked.begin(), unlocked.end());
    if (candidates.empty() || static_cast<int>(candidates.size()) < upgradableCount) {
        engine::Log::Warning("Cannot get random upgradable power-up");
        return {};
    }
    const PowerUpType pick =
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    if (!isGenericParam || GetPowerUpV2MaxLevel(pick) >= upgradableCount + GetPowerUpV2CurrentLevel(pick))
        return GetPowerUpName(pick);
    return {};
}

std::string PowerUpsManager::GetRandomUnlockedPowerUpV2Name() {
    // With nothing unlocked the draw gives None (with its warning), which names no power-up.
    const PowerUpType type = GetRandomPowerUpV2();
    return type == PowerUpType::None ? std::string() : GetPowerUpName(type);
}

// ---- course and race services ----

void PowerUpsManager::ResetPowerups() {
    // A stopped routine never reaches the lines after its wait, so the flags it would have cleared
    // are cleared by hand below. The effect objects are left alone here; DisableAllPowerUps ends
    // those.
    StopRoutine(freezeCoroutine.value);
    StopRoutine(shieldCoroutine.value);
    isFreezed = false;
    isShieldOn = false;
    isRocketShot = false;
    isPowerupCollected = false;
}

void PowerUpsManager::SpawnStaticPowerups() {
    auto* placement = Marquel::CollectableSpawnManager::Instance();
    if (!placement) {
        engine::Log::Warning("PowerUpsManager: no collectable placement; the static boxes are not placed.");
        return;
    }
    const StaticPowerUpSettings& s = powerUpsV2Configuration.staticPowerUpSettings;
    placement->SpawnCollectablesEvenly(CollectableType::PowerUps, s.startPercentage, s.endPercentage, s.numSteps,
                                       s.numTailedCoins);
}

// Places a box at the parent's origin, prepares it with Init and lists it in allPowerups so that
// CleanPowerUps can find it. Returns null if the template carries no box, and the useless object
// is destroyed.
PowerupController* PowerUpsManager::SpawnPowerUp(engine::Transform* parent) {
    engine::GameObject* object =
        engine::Object::Instantiate(PowerupPrefab, engine::Vector3(0.0f), engine::Quat::identity, parent);
    PowerupController* box = object ? object->GetComponent<PowerupController>() : nullptr;
    if (!box) {
        engine::Log::Error("PowerUpsManager: the box template holds no power-up box; none is spawned.");
        if (object) engine::Object::Destroy(*object);
        return nullptr;
    }
    box->Init();
    allPowerups.emplace_back(box);
    return box;
}

void PowerUpsManager::SpawnPowerUps(engine::Transform* parent) {
    // Ends the previous loop first; otherwise two loops would run side by side and boxes would
    // come twice as often.
    StopRoutine(spawnCoroutine.value);
    spawnCoroutine.value = StartRoutine(SpawnPowerUpsRoutine(engine::Ref<engine::Transform>(parent)));
}

void PowerUpsManager::StopSpawningPowerUps() { StopRoutine(spawnCoroutine.value); }

// Loops until the routine is stopped from outside. The parent is held by reference object because
// it may be destroyed during one of the long waits, and it is looked up again for each box.
engine::Routine PowerUpsManager::SpawnPowerUpsRoutine(engine::Ref<engine::Transform> parent) {
    while (true) {
        // The wait comes before the spawn and is drawn anew each time, so with the default range
        // the first box comes 8 to 14 seconds after the start.
        co_await engine::WaitForSeconds(engine::Random::Range(PowerupSpawnTimerSeconds.x, PowerupSpawnTimerSeconds.y));
        SpawnPowerUp(parent.get());
    }
}

// Drops only the entries whose box is gone, which keeps the list from growing through a long race;
// live boxes stay.
void PowerUpsManager::DropDestroyedPowerUps() {
    std::erase_if(allPowerups, [](const engine::Ref<PowerupController>& box) { return !box; });
}

void PowerUpsManager::CleanPowerUps() {
    // Boxes that were destroyed in the meantime are still listed but resolve to null, so they are
    // skipped.
    for (const auto& box : allPowerups)
        if (PowerupController* live = box.get()) engine::Object::Destroy(live->gameObject());
    allPowerups.clear();
}

void PowerUpsManager::DisableAllPowerUps() {
    // Ending an effect may start nothing new, but the list is swapped out first all the same.
    std::vector<engine::Ref<Powerup>> enabled;
    // The loop runs over a local list, so an effect started from within DisablePowerUp goes into
    // the emptied member and can't invalidate the iteration. It then stays enabled until the next
    // call.
    enabled.swap(EnabledPowerups);
    for (const auto& effect : enabled)
        if (Powerup* live = effect.get()) live->DisablePowerUp();
}

PowerUpWidget* PowerUpsManager::GetPowerUpWidget(PowerUpType type) const {
    for (const auto& widget : powerUpWidgets)
        if (PowerUpWidget* live = widget.get(); live && live->powerUpType == type) return live;
    return nullptr;
}

// ---- debug ----

void PowerUpsManager::ResetAllPowerUpsV2() {
    for (const PowerUpSettings& settings : powerUpsV2Configuration.powerUpSettings) {
        if (!PowerUpTypes::IsPlayable(settings.type)) continue;
        // Deleting the key locks the type, where saving 0 would leave it unlocked. Types that are
        // unlocked from the beginning get their key back in Start.
        KeyValueStore::DeleteKey(GetPlayerPrefPowerUpKey(settings.type));
        AllPowerUpsV2Reset.Raise();
    }
    // Brings the price back to its base and lets the fixed order of the first three upgrades apply
    // again.
    powerUpsV2UpgradeCount(0);
}

void PowerUpsManager::MaxOutAllPowerUpsV2() {
    for (const PowerUpSettings& settings : powerUpsV2Configuration.powerUpSettings) {
        if (!PowerUpTypes::IsPlayable(settings.type)) continue;
        // Saves the maximum directly, which also unlocks a locked type. The upgrade count isn't
        // touched, so prices stay as they were, and no mission or analytics report is sent.
        KeyValueStore::SetInt(GetPlayerPrefPowerUpKey(settings.type), GetPowerUpV2MaxLevel(settings.type));
        PowerUpV2Upgrade.Raise(settings.type);
    }
}

// ---- timers ----

void PowerUpsManager::Freeze() {
    // As with the shield, a second freeze replaces the running timer, so the old one can't end the
    // new freeze early and the full time runs again.
    StopRoutine(freezeCoroutine.value);
    freezeCoroutine.value = StartRoutine(FreezeTimer());
}

engine::Routine PowerUpsManager::FreezeTimer() {
    isFreezed = true;
    if (SoundEffect* sound = SoundEffect::Instance()) sound->Play_Freeze();
    ApplyHaptic(Haptic::HapticEvent::PlayerLanded);
    // The length is read when the wait starts. If the routine is stopped during the wait, the line
    // below doesn't run, which is why ResetPowerups clears isFreezed itself.
    co_await engine::WaitForSeconds(GetFreezeTime());
    isFreezed = false;
}
