/*
 * Runs one race's chest-room key from its setup to its collection. OnReadyToRace must come first:
 * it gives the bots their key components and sets isActive, which the race start, overtakes and
 * knock-outs test before they act. OnRaceStart then sets up a key in one of three ways, and an
 * overtake can hand a carried key to another bot. CollectKey counts the find: it stores the race
 * number, adds the key through ChestroomController and clears isActive. The end of the game
 * removes the moving key.
 */
#include "collection/ChestRoomManager.h"

#include <algorithm>

#include "collection/ChestroomController.h"
#include "collection/chestroom/ChestKey.h"
#include "collection/records/ChestRoomRemoteConfig.h"
#include "core/EventBus.h"
#include "core/audio/SoundEffect.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "core/haptic/HapticEvent.h"
#include "core/pools/NewVFXManager.h"
#include "course/ChestKeyTrackController.h"
#include "course/CollectableSpawnManager.h"
#include "course/LevelManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TemplateRegistry.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/Format.h"
#include "race/BotController.h"
#include "race/BotManager.h"
#include "race/GameManager.h"
#include "race/RaceManager.h"
#include "racers/BotCharController.h"
#include "racers/CharRigidController.h"
#include "services/AnalyticsController.h"

namespace {

const ChestRoomRemoteConfig* Remote() { return FeatureManager::Configuration().Chestroom.ConfigPtr().get(); }

int RaceNumber() {
    const RaceManager* race = RaceManager::Instance();
    return race ? race->RaceNumber() : 0;
}

// One above the stored number: RaceNum 4 is reported to analytics as 5. The once-per-race check
// uses RaceNumber() instead.
int RaceIndex() { return DataManager::GetRaceSettings().RaceNum + 1; }

}  // namespace

void ChestRoomManager::Start() {
    subscriptions = {EventBus::OnReadyToRace->Subscribe([this] { OnReadyToRace(); }),
                     EventBus::OnPlayerKill->Subscribe([this](int count, Controller::CharController* dead) { OnKill(count, dead); }),
                     EventBus::OnRaceStart->Subscribe([this] { OnRaceStart(); }),
                     EventBus::OnRacePositionChange->Subscribe([this](int from, int to) { OnPositionChange(from, to); }),
                     EventBus::OnGameCompleted->Subscribe([this] { OnGameCompleted(); })};
}

void ChestRoomManager::OnDestroy() {
    for (engine::Subscription& subscription : subscriptions) subscription.Reset();
    SingletonMB<ChestRoomManager>::OnDestroy();
}

// Looks on the racer's body first, where OnReadyToRace adds the key, then among the racer's
// children; null when neither has one.
ChestKey* ChestRoomManager::KeyOf(Controller::CharController* racer) {
    if (!racer) return nullptr;
    if (Controller::CharRigidController* body = racer->GetCharRigidController())
        if (auto* key = body->GetComponent<ChestKey>()) return key;
    return racer->GetComponentInChildren<ChestKey>(true);
}

void ChestRoomManager::DisableAllKeys() {
    if (const BotManager* bots = BotManager::Instance())
        for (const auto& bot : bots->Bots())
            if (bot && bot->characterController)
                if (ChestKey* key = KeyOf(bot->characterController.get())) key->Deactive();
}

void ChestRoomManager::OnReadyToRace() {
    // Every bot of the field can carry the key, on its body as the racers' effects are.
    if (const BotManager* bots = BotManager::Instance())
        for (const auto& bot : bots->Bots())
            if (bot && bot->characterController && !KeyOf(bot->characterController.get()))
                if (Controller::CharRigidController* body = bot->characterController->GetCharRigidController())
                    body->gameObject().AddComponent<ChestKey>();
    // Bots that already had a key component keep it, so one may still be active from the race
    // before.
    DisableAllKeys();
    currentKey = nullptr;
    // Decided anew for each race; once CollectKey clears it, overtakes and knock-outs do nothing
    // until the next race.
    isActive = LevelManager::CurrentMode() == LevelMode::Normal && static_cast<bool>(FeatureManager::Configuration().Chestroom);
}

void ChestRoomManager::OnRaceStart() {
    if (!isActive) return;
    KeyCollected = false;
    const ChestroomController* keys = ChestroomController::Instance();
    // SetUpKey has effects and reads the controller's Config without a null check, so it must stay
    // behind both tests on its left.
    KeySpawned = keys && keys->CanSpawnKey() && SetUpKey();
    if (KeySpawned) ++spawnedKeys;
}

// Tries the modes in a fixed order: the static key wins over the moving one, and a bot carries the
// key only when both are off. The result tells whether this race counts as having a key.
bool ChestRoomManager::SetUpKey() {
    DisableAllKeys();
    const ChestRoomRemoteConfig* remote = Remote();
    if (remote && remote->StaticSpawnInTrack) {
        PlaceStaticKey();
        return true;
    }
    if (remote && remote->SpawnInTrack) {
        const ChestroomConfig& config = ChestroomController::Instance()->Config;
        const auto& range = config.keyInTrackSpawnTimeMinMax;
        // With fewer than two values in the range the key comes without delay.
        const float delay = range.size() >= 2 ? engine::Random::Range(range[0], range[1]) : 0.0f;
        StartRoutine(SpawnKeyInTrack(delay));
        // True means the spawn is scheduled; the key itself is made after the delay.
        return true;
    }
    return TrySpawnCharacterKey();
}

void ChestRoomManager::PlaceStaticKey() {
    AnalyticsController::TrackChestRoomKeySpawned(RaceIndex());
    auto* spawner = Marquel::CollectableSpawnManager::Instance();
    if (!spawner) return;
    const ChestroomConfig& config = ChestroomController::Instance()->Config;
    // With a chance of 0.25 about one race in four tries a bounce pad. If the draw fails, or the
    // spawner does not report exactly one key placed, the key goes with the coins below.
    if (engine::Random::value() < config.KeySpawnInBouncePadChance &&
        spawner->TrySpawnCollectableOnBouncePad(CollectableType::KeysBig, 1) == 1)
        return;
    // The count covers the coins and the key: with GoldCoinsBeforeKey at 4 the call asks for 5
    // items.
    spawner->SpawnCollectables(CollectableType::Coins, config.KeyPlacementLevelPercentage, config.GoldCoinsBeforeKey + 1,
                               false, 10.0f, config.MaxRepositions, config.RepositionDistancePercentage,
                               CollectableType::Keys);
}

engine::Routine ChestRoomManager::SpawnKeyInTrack(float delay) {
    co_await engine::WaitForSeconds(delay);
    const auto& registry = engine::TemplateRegistry::Current();
    if (!registry.Contains(movingKeyTemplate)) {
        engine::Log::Error("[Chestroom] The moving key template \"" + movingKeyTemplate + "\" is not registered.");
        co_return;
    }
    engine::GameObject* made = engine::Object::Instantiate(registry.Find(movingKeyTemplate), engine::Vector3(0.0f),
                                                           engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f), &transform());
    if (!made) co_return;
    currentKeyInTrackController = made->GetComponentInChildren<ChestKeyTrackController>(true);
    if (currentKeyInTrackController) currentKeyInTrackController->Init();
    AnalyticsController::TrackChestRoomKeySpawned(RaceIndex());
}

bool ChestRoomManager::GiveKeyTo(int index) {
    const RaceManager* race = RaceManager::Instance();
    if (!race) return false;
    const auto& racers = race->RacingCharacters();
    if (racers.empty()) return false;
    // Callers may pass an index outside the field: with 6 racers, -3 becomes 0 and 9 becomes 5.
    index = std::clamp(index, 0, static_cast<int>(racers.size()) - 1);
    Controller::CharController* racer = racers[static_cast<std::size_t>(index)].get();
    if (!racer || racer->IsPlayer()) return false;
    ChestKey* key = KeyOf(racer);
    if (!key) return false;
    currentKey = key;
    key->Activate();
    engine::Log::Info(engine::system::Format("[Chestroom] Key activated for {0}, index: {1}", racer->gameObject().name(), index));
    return true;
}

bool ChestRoomManager::TrySpawnCharacterKey() {
    const RaceManager* race = RaceManager::Instance();
    if (!race) return false;
    const auto& racers = race->RacingCharacters();
    int p = 0;
    for (std::size_t i = 0; i < racers.size(); ++i)
        if (racers[i] && racers[i]->IsPlayer()) p = static_cast<int>(i);
    // A player at index 0 gets a carrier from the next places in the list, any other player one
    // from the places before. With the player at index 2 the draw starts at -3, and GiveKeyTo
    // raises the negative picks to 0, so the first racer is the likeliest carrier.
    const int pick = p == 0 ? engine::Random::Range(1, 3) : engine::Random::Range(p - 5, p);
    if (!GiveKeyTo(pick)) return false;
    AnalyticsController::TrackChestRoomKeySpawned(RaceIndex());
    return true;
}

void ChestRoomManager::OnPositionChange(int oldPos, int newPos) {
    (void)oldPos;
    const ChestRoomRemoteConfig* remote = Remote();
    const ChestroomController* keys = ChestroomController::Instance();
    if (!isActive || (remote && remote->AnySpawnInTrack()) || !keys || !keys->CanSpawnKey()) return;
    const RaceManager* race = RaceManager::Instance();
    // Only a move to position 0 counts, and the draw below needs indices 1 and 2 to exist.
    if (newPos != 0 || !race || race->RacingCharacters().size() < 3) return;
    // With KeyProbabilityOvertake at 0.3 a draw of 0.2 goes on and a draw of 0.5 stops here.
    if (keys->Config.KeyProbabilityOvertake - engine::Random::value() < 0.0f) return;
    // Takes the key from its present carrier first, so two bots do not hold an active key at once.
    DisableAllKeys();
    if (GiveKeyTo(engine::Random::Range(1, 3))) KeyCollected = false;
}

void ChestRoomManager::OnKill(int count, Controller::CharController* deadChar) {
    (void)count;
    if (!isActive) return;
    // Any bot may have a key component, so only an active one makes the knock-out count.
    if (const ChestKey* key = KeyOf(deadChar); key && key->IsActive()) CollectKey();
}

void ChestRoomManager::CollectKey() {
    const ChestRoomRemoteConfig* remote = Remote();
    const bool unlimited = remote && remote->UnlimitedKeysPerRace;
    // Without unlimited keys a race pays once: after a find in race 12 the stored level is 12, and
    // a second call in that race ends here.
    if (!unlimited && ChestroomController::LastCollectedLevel() == RaceNumber()) return;
    ChestroomController::LastCollectedLevel(RaceNumber());
    if (ChestroomController* keys = ChestroomController::Instance()) keys->CollectKey(true, 1);
    // Comes after both the race number and the key count are set, so one save covers the two.
    engine::storage::KeyValueStore::Save();
    if (auto* sound = SoundEffect::Instance()) sound->PlayKeySpawn();
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::PlayerLanded);
    isActive = false;
    KeyCollected = true;
    ++collectedKeys;
    AnalyticsController::TrackChestRoomKeyCollected(RaceIndex());
    // Must come before DisableAllKeys, which deactivates the very key that Collect is called on.
    if (NewVFXManager::IsEnabled() && !(remote && remote->AnySpawnInTrack()) && currentKey) currentKey->Collect();
    DisableAllKeys();
}

void ChestRoomManager::DestroyCurrentKeyInTrack() {
    if (currentKeyInTrackController) engine::Object::Destroy(&currentKeyInTrackController->gameObject());
    currentKeyInTrackController = nullptr;
}

void ChestRoomManager::OnGameCompleted() { DestroyCurrentKeyInTrack(); }
