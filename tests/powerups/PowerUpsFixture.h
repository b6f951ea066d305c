#pragma once

// The power-up manager on a level table built in code, with the feature records, an in-memory
// store and a wallet.

#include <memory>
#include <optional>
#include <vector>

#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "powerups/PowerUpsManager.h"

namespace powerups_testing {

using Type = PowerUpType;

// A line of that level holding `part` was logged.
inline bool Logged(const engine::LogCapture& log, engine::LogLevel level, std::string_view part) {
    for (const engine::LogLine& line : log.Lines())
        if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
}

// Every kind with entries 3, 0.5, 0.5, 1 (levels 0..3); Freeze and RubberDuck unlocked at start.
inline PowerUpsConfiguration StandardConfiguration() {
    PowerUpsConfiguration configuration;
    for (Type type : PowerUpTypes::Playable) {
        PowerUpV2Data data;
        data.IsInitiallyUnlocked = type == Type::Freeze || type == Type::RubberDuck;
        data.EffectAmountToAdd = {3.0f, 0.5f, 0.5f, 1.0f};
        configuration.powerUpSettings.emplace_back(type, "icon", data);
    }
    return configuration;
}

template <class Base>
class PowerUpsFixtureOf : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        engine::storage::KeyValueStore::UseInMemory();
        engine::Random::InitState(7);
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        engine::GameObject& features = this->CreateObject("FeatureManager");
        features.AddComponent<FeatureManager>().SetConfiguration(configuration);
        engine::GameObject& walletGo = this->CreateObject("Wallet");
        wallet = &walletGo.AddComponent<CurrencyManager>();
    }

    PowerUpsRemoteConfiguration& Remote() { return configuration->PowerUps.Config(); }

    // The manager on `levels` (the designer files when none), created and through its first frame.
    PowerUpsManager& MakeManager(std::optional<PowerUpsConfiguration> levels = StandardConfiguration()) {
        engine::GameObject& go = this->CreateObject("PowerUps");
        go.SetActive(false);
        manager = &go.AddComponent<PowerUpsManager>();
        if (levels) {
            PowerUpsData::RegisterTemplates();
            PowerUpsData::Manager data = PowerUpsData::LoadManager();
            manager->Apply(data, *levels);
        }
        go.SetActive(true);
        this->StepFrames(1);
        return *manager;
    }

    static int Stored(Type type, int fallback = -100) {
        return engine::storage::KeyValueStore::GetInt(PowerUpsManager::GetPlayerPrefPowerUpKey(type), fallback);
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    CurrencyManager* wallet = nullptr;
    PowerUpsManager* manager = nullptr;
};

using PowerUpsFixture = PowerUpsFixtureOf<engine::testing::WorldTest>;

}  // namespace powerups_testing
