/*
 * Keeps the race gems that SpawnGem has made in one list and clears it when the game-completed
 * event fires. The template and the wait range come from scene data or, without a template, from
 * the designer data read in Awake. Start subscribes to the event and OnDestroy drops the
 * subscription, whose callback uses this manager.
 */
#include "powerups/RaceGemManager.h"

#include "core/EventBus.h"
#include "course/SceneManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/TemplateRegistry.h"
#include "powerups/RaceGemController.h"

void RaceGemManager::Awake() {
    SingletonMB<RaceGemManager>::Awake();
    // A manager without scene data takes the designer file.
    if (!raceGemPrefab) {
        // Templates are registered first because Apply looks the gem's template up by name.
        PowerUpsData::RegisterTemplates();
        Apply(PowerUpsData::LoadRaceGems());
    }
}

void RaceGemManager::Apply(const PowerUpsData::RaceGems& data) {
    raceGemPrefab = engine::TemplateRegistry::Current().Find(data.raceGemPrefab);
    if (!raceGemPrefab && !data.raceGemPrefab.empty())
        engine::Log::Warning("RaceGemManager: no template named \"" + data.raceGemPrefab + "\".");
    // With fewer than two values the current range stays; values after the second are ignored.
    if (data.spawnTimeMinMax.size() >= 2) spawnTimeMinMax = {data.spawnTimeMinMax[0], data.spawnTimeMinMax[1]};
}

void RaceGemManager::Start() {
    _gameCompleted.value = EventBus::OnGameCompleted->Subscribe([this] { DestroyCurrentGems(); });
}

void RaceGemManager::OnDestroy() {
    _gameCompleted.value.Reset();
}

void RaceGemManager::DestroyCurrentGems() {
    // A gem destroyed earlier leaves an empty reference, which is skipped.
    for (const auto& gem : CurrentGems)
        if (RaceGemController* live = gem.get()) engine::Object::Destroy(live->gameObject());
    CurrentGems.clear();
    if (auto* generator = Marquel::SceneManager::Instance()) generator->IsGemSpawned = false;
}

RaceGemController* RaceGemManager::SpawnGem(engine::Transform* parent) {
    engine::GameObject* object =
        engine::Object::Instantiate(raceGemPrefab, engine::Vector3(0.0f), engine::Quat::identity, parent);
    RaceGemController* gem = object ? object->GetComponent<RaceGemController>() : nullptr;
    // Covers both a failed instantiation and an object without the component; the latter is
    // destroyed, so nothing unlisted stays behind.
    if (!gem) {
        engine::Log::Error("RaceGemManager: the race gem template holds no race gem; none is spawned.");
        if (object) engine::Object::Destroy(*object);
        return nullptr;
    }
    CurrentGems.emplace_back(gem);
    gem->Init();
    return gem;
}
