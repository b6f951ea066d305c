#pragma once

// A career of cups on an in-memory store, with the elimination rounds off so that each cup keeps
// its own length.

#include <memory>
#include <utility>
#include <vector>

#include "core/features/FeatureManager.h"
#include "modes/CupManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"

namespace modes_testing {

// The cup manager on `object`, added while the object is inactive so that its start-up reads `asset`.
inline CupManager& StartCups(engine::GameObject& object, std::shared_ptr<CupConfiguration> asset) {
    object.SetActive(false);
    auto& cups = object.AddComponent<CupManager>();
    cups.cupConfiguration = std::move(asset);
    object.SetActive(true);
    return cups;
}

class CupFixture : public engine::testing::WorldTest {
protected:
    void StartCareer(std::vector<CupSettings> cupSettings) {
        engine::storage::KeyValueStore::UseInMemory();
        configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        configuration->EliminationRace.Config().IsEnabled = false;
        asset = std::make_shared<CupConfiguration>();
        asset->_cupSettings = std::move(cupSettings);
        cups = &StartCups(CreateObject("CupManager"), asset);
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> configuration;
    std::shared_ptr<CupConfiguration> asset;
    CupManager* cups = nullptr;
};

}  // namespace modes_testing
