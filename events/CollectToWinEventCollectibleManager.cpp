/*
 * Spawns the event's pick-ups during a race and clears them on bus events. A race start resets the
 * count and starts SpawnRoutine, which waits, calls Spawn and repeats while CanSpawnCollectible
 * allows it. PickupCollectible answers a touch with effects and ends the run once no further spawn
 * is allowed. These paths share the spawned count and the CurrentCollectibles list, and
 * DestroyCurrentCollectibles resets both.
 */
#include "events/CollectToWinEventCollectibleManager.h"

#include "core/EventBus.h"
#include "core/haptic/HapticEvent.h"
#include "core/audio/SoundEffect.h"
#include "course/LevelManager.h"
#include "course/SceneManager.h"
#include "events/CollectToWinEventCollectibleController.h"
#include "events/CollectToWinEventManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/TemplateRegistry.h"
#include "race/GameManager.h"
#include "screens/notifications/InGameNotificationManager.h"
#include "screens/notifications/NotifInfo.h"
#include "ui/UiBuilding.h"

namespace {

using Trevant::Features::CollectToWinEvent::CollectToWinEventManager;

// The race toaster of a pick-up: its height on the screen, 0..1.
constexpr float kToasterHeight = 0.6f;

}  // namespace

void CollectToWinEventCollectibleManager::Start() {
    EventBus::OnRaceStart->Add(this, &CollectToWinEventCollectibleManager::SpawnCollectToWinEventCollectible);
    EventBus::OnGameCompleted->Add(this, &CollectToWinEventCollectibleManager::DestroyCurrentCollectibles);
    EventBus::OnNextLevel->Add(this, &CollectToWinEventCollectibleManager::DestroyCurrentCollectibles);
    EventBus::OnMainMenu->Add(this, &CollectToWinEventCollectibleManager::DestroyCurrentCollectibles);
    EventBus::OnGameCompleted->Add(this, &CollectToWinEventCollectibleManager::StopSpawningCollectToWinEventCollectible);
    _listening = true;
}

void CollectToWinEventCollectibleManager::OnDestroy() {
    // Without a completed Start there are no handlers to take off the bus.
    if (!_listening) return;
    // Each Add in Start needs its matching Remove here, or the bus would keep a handler bound to a
    // destroyed component.
    EventBus::OnRaceStart->Remove(this, &CollectToWinEventCollectibleManager::SpawnCollectToWinEventCollectible);
    EventBus::OnGameCompleted->Remove(this, &CollectToWinEventCollectibleManager::DestroyCurrentCollectibles);
    EventBus::OnNextLevel->Remove(this, &CollectToWinEventCollectibleManager::DestroyCurrentCollectibles);
    EventBus::OnMainMenu->Remove(this, &CollectToWinEventCollectibleManager::DestroyCurrentCollectibles);
    EventBus::OnGameCompleted->Remove(this, &CollectToWinEventCollectibleManager::StopSpawningCollectToWinEventCollectible);
    _listening = false;
}

// Without an event manager this and the next two readers fall back to an empty record, zero waits
// and a count of 0.
Trevant::Features::CollectToWinEvent::Collectible CollectToWinEventCollectibleManager::Collectible() const {
    const CollectToWinEventManager* manager = CollectToWinEventManager::Instance();
    return manager ? manager->Config().Skin().GetCollectible() : Trevant::Features::CollectToWinEvent::Collectible{};
}

engine::Vector2 CollectToWinEventCollectibleManager::SpawnTimeMinMax() const {
    const CollectToWinEventManager* manager = CollectToWinEventManager::Instance();
    return manager ? manager->Config().Settings().SpawnTimeMinMax() : engine::Vector2(0.0f);
}

int CollectToWinEventCollectibleManager::collectibleCountPerLevel() const {
    const CollectToWinEventManager* manager = CollectToWinEventManager::Instance();
    return manager ? manager->CollectibleCountPerLevel() : 0;
}

// With a count of 3 the test passes at 0, 1, 2 and 3 spawned and fails at 4, so four pick-ups
// appear. Leaving the Activated state makes it fail at once, whatever the count.
bool CollectToWinEventCollectibleManager::CanSpawnCollectible() const {
    const CollectToWinEventManager* manager = CollectToWinEventManager::Instance();
    return manager && collectibleCountPerLevel() >= spawned &&
           manager->CollectToWinEventData().GetState() == Trevant::Features::EventStates::Activated;
}

void CollectToWinEventCollectibleManager::SpawnCollectToWinEventCollectible() {
    // Reset before the mode test, so a race without pick-ups does not carry over the previous
    // race's count.
    spawned = 0;
    if (LevelManager::CurrentMode() != LevelMode::Normal || !CollectToWinEventManager::IsEnabled()) return;
    // A routine still running from an earlier start is stopped first, otherwise two would spawn
    // side by side and share one count.
    if (_spawning.value.IsRunning()) StopRoutine(_spawning.value);
    _spawning.value = StartRoutine(SpawnRoutine(engine::Ref<CollectToWinEventCollectibleManager>(this)));
}

// Static and given a Ref instead of using this, because the component can be destroyed while the
// routine is suspended. The pointer is therefore fetched again from the Ref at the top of each
// pass and after the waits, and a null ends the routine.
engine::Routine CollectToWinEventCollectibleManager::SpawnRoutine(engine::Ref<CollectToWinEventCollectibleManager> manager) {
    CollectToWinEventCollectibleManager* self = manager.get();
    if (!self) co_return;
    const engine::Vector2 bounds = self->SpawnTimeMinMax();
    // One wait for the race, then a fresh one before every pick-up.
    const float first = engine::Random::Range(bounds.x, bounds.y);
    while ((self = manager.get()) && self->CanSpawnCollectible()) {
        // The first value is drawn once but awaited on every pass. With bounds of 8 and 14 and a
        // first value of 10, each pick-up comes 18 to 24 seconds after the previous one.
        co_await engine::WaitForSeconds(first);
        co_await engine::WaitForSeconds(engine::Random::Range(bounds.x, bounds.y));
        self = manager.get();
        if (!self) co_return;
        self->Spawn();
    }
}

void CollectToWinEventCollectibleManager::Spawn() {
    const std::string name = Collectible().Collectible3D;
    const engine::Template made = engine::TemplateRegistry::Current().Find(name);
    // A missing template gives a null object and then a null pickup, so both failures reach the
    // single error branch below.
    engine::GameObject* object =
        made ? engine::Object::Instantiate(made, engine::Vector3(0.0f), engine::Quat::identity, &transform()) : nullptr;
    auto* pickup = object ? object->GetComponent<CollectToWinEventCollectibleController>() : nullptr;
    // The count goes on, so a missing template cannot keep the routine spawning forever.
    ++spawned;
    if (!pickup) {
        engine::Log::Error("CollectToWinEventCollectibleManager: no pick-up template named \"" + name + "\".");
        // Reached when the template exists but carries no pick-up controller; the instance is in
        // no list, so it has to be destroyed here.
        if (object) engine::Object::Destroy(*object);
        return;
    }
    // Listed so that DestroyCurrentCollectibles can find it later; that method goes by this list,
    // not by the children of the transform.
    CurrentCollectibles.emplace_back(pickup);
    pickup->Init();
}

// The clearing goes through the collectible manager that the event manager holds, while the
// routine stopped is this component's own.
void CollectToWinEventCollectibleManager::StopSpawningCollectToWinEventCollectible() {
    if (CollectToWinEventManager* manager = CollectToWinEventManager::Instance())
        if (CollectToWinEventCollectibleManager* pickups = manager->CollectibleManager()) pickups->DestroyCurrentCollectibles();
    if (_spawning.value.IsRunning()) StopRoutine(_spawning.value);
}

void CollectToWinEventCollectibleManager::DestroyCurrentCollectibles() {
    // A pick-up destroyed elsewhere leaves a Ref that resolves to null and is skipped; the list is
    // emptied only after the loop.
    for (const auto& pickup : CurrentCollectibles)
        if (CollectToWinEventCollectibleController* live = pickup.get()) engine::Object::Destroy(live->gameObject());
    CurrentCollectibles.clear();
    if (auto* generator = Marquel::SceneManager::Instance()) generator->IsGemSpawned = false;
    // At 0 CanSpawnCollectible passes again while the event is activated, so clearing alone does
    // not end the spawning: the routine has to be stopped as well.
    spawned = 0;
}

void CollectToWinEventCollectibleManager::PickupCollectible(CollectToWinEventCollectibleController& collectible) {
    if (collectible.collected) return;
    // Set before the effects, so a further contact with the same pick-up returns above and gives
    // no second haptic, sound or toaster.
    collectible.collected = true;
    collectible.PickupCollectibleFX();
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::PlayerImpact);
    if (auto* sound = SoundEffect::Instance()) sound->PlayKeySpawn();
    auto toaster = std::make_shared<NotifInfoCoin>(NotificationType::Collectable, 1);
    toaster->SetIconSprite(Trevant::UISystem::Building::NamedSprite(Collectible().CollectibleSprite));
    toaster->SetHeight(kToasterHeight).SetIsBig(true);
    InGameNotificationManager::Show(toaster);
    // With a count of 3 this holds once the fourth pick-up has spawned, or earlier if the event
    // has left the Activated state. Pick-ups still on the course then go too.
    if (!CanSpawnCollectible()) {
        StopSpawningCollectToWinEventCollectible();
        // Clears this component's own list even when the event manager is absent or holds no
        // collectible manager; otherwise the list may already be empty.
        DestroyCurrentCollectibles();
    }
}
