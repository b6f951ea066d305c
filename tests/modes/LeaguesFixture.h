#pragma once

#include <memory>

#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"

// An in-memory store, the feature records and the wallet whose XP the league ladder follows.
class LeaguesWorldTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::KeyValueStore::UseInMemory();
        features = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(features);
        wallet = &CreateObject("Wallet").AddComponent<CurrencyManager>();
    }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> features;
    CurrencyManager* wallet = nullptr;
};
