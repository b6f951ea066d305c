#include "race/BotManager.h"

#include "core/features/FeatureManager.h"
#include "course/IPathFallowListener.h"
#include "course/LevelManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Object.h"
#include "racers/BotCharController.h"
#include "racers/PathFollower.h"

const BotsConfiguration& BotManager::SmartBotsConfiguration() const {
    return FeatureManager::Configuration().SmartBotsV4 ? smartBotsV4Configuration : smartBotsConfiguration;
}

void BotManager::DeleteBots() {
    auto* level = LevelManager::Instance();
    for (const auto& bot : _bots) {
        BotController* driver = bot.get();
        if (!driver) continue;
        if (auto* racer = driver->characterController.get())
            if (PathFollower* follower = racer->GetPathFollower(); follower && level && level->PathFallowListener)
                level->PathFallowListener->RemoveFollower(follower);
        engine::Object::Destroy(driver->gameObject());
    }
    _bots.clear();
}

void BotManager::SpawnBots(int count) {
    DeleteBots();
    const int n = _botsCountOverride >= 1 ? _botsCountOverride : count;
    // Read whether or not the new gameplay is switched on.
    const int group = FeatureManager::Configuration().NewGamplayConfig.Config().IsSlidingEnabled ? 1 : 0;
    const engine::Template prefab = SmartBotsConfiguration().GetPrefab(group);
    if (!prefab) return;
    _bots.reserve(static_cast<std::size_t>(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* bot =
            engine::Object::Instantiate(prefab, engine::Vector3(0.0f), engine::Quat::identity, &transform());
        // A template without a driver leaves its object in the scene and the slot empty.
        if (auto* driver = bot ? bot->GetComponentInChildren<BotController>(true) : nullptr) _bots.emplace_back(driver);
    }
}

void BotManager::InitializeBots(int playerPosition, float playerOffset) {
    // One slot per 10 units; the wide tubes of the normal mode put two racers side by side.
    float step = 10.0f;
    if (FeatureManager::Configuration().WideTube) {
        const auto* level = LevelManager::Instance();
        step = (!level || level->Mode == LevelMode::Normal) ? 5.0f : 10.0f;
    }
    float ahead = playerOffset;
    float behind = playerOffset;
    const int count = static_cast<int>(_bots.size());
    for (int i = 0; i < count; ++i) {
        BotController* bot = _bots[static_cast<std::size_t>(i)].get();
        if (!bot) continue;
        bot->SetDifficultySpeed(0.0f);
        float offset;
        if (count - i < playerPosition) {
            ahead += step;
            offset = ahead;
        } else {
            behind -= step;
            offset = behind;
        }
        bot->InitBot(i, offset, 0.0f);
    }
}

void BotManager::StartBots() {
    for (const auto& bot : _bots)
        if (BotController* driver = bot.get()) driver->StartBot();
}

void BotManager::ActivateBots(bool isActive, bool enableControl) {
    for (const auto& bot : _bots)
        if (BotController* driver = bot.get()) driver->gameObject().SetActive(isActive);
    for (const auto& bot : _bots) {
        BotController* driver = bot.get();
        if (!driver) continue;
        if (enableControl)
            driver->EnableControl();
        else
            driver->DisableControl();
    }
}

void BotManager::PauseBots(bool state) {
    for (const auto& bot : _bots)
        if (BotController* driver = bot.get())
            if (auto* racer = driver->characterController.get()) racer->Pause(state);
}
