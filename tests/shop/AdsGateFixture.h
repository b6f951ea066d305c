#pragma once

#include <memory>

#include "core/data/PlayerDataManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/kit/Ads.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DeviceClock.h"
#include "shop/AdsController.h"

namespace shop_test {

// One start of the app: a feature manager holding the given ad rules, the saved data, and the ad
// gate with its ads-free component, over a store that outlives the world (so a second Boot after
// ResetWorld is a restart).
class AdsGateTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::KeyValueStore::UseInMemory();
        engine::system::DeviceClock::SetUtcNow(engine::system::DateTime(2026, 3, 1, 12, 0, 0));
    }
    void TearDown() override {
        engine::system::DeviceClock::UseSystemClock();
        engine::storage::KeyValueStore::SetCurrent(nullptr);
    }

    AdsController& Boot(const AdsConfig& rules, bool withData = true) {
        auto configuration = std::make_shared<Trevant::Features::FeatureConfiguration>();
        configuration->AdsConfig.Initialize(std::make_shared<AdsConfig>(rules));
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(configuration);
        if (withData) CreateObject("PlayerDataManager").AddComponent<Data::PlayerDataManager>();
        engine::GameObject& object = CreateObject("AdsController");
        object.AddComponent<AdsFreePeriodManager>();
        AdsController& gate = object.AddComponent<AdsController>();
        StepFrames(1);
        KelmorTarvo::Kit().FinishInitialisation();
        StepFrames(1);
        return gate;
    }

    static engine::kit::Ads& KitAds() { return KelmorTarvo::Kit().GetAds(); }

    static int InterstitialCalls() {
        int calls = 0;
        for (const auto& call : KitAds().Calls()) calls += call.kind == engine::kit::AdCall::Kind::Interstitial;
        return calls;
    }
};

}  // namespace shop_test
