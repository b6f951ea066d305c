#pragma once

// Missions over an in-memory store that outlives the world, so a second Boot after ResetWorld is
// a restart: the feature switches, a first-time flow, the wallet, the medal track and the missions
// manager over a catalogue given as designer JSON.

#include <memory>
#include <string>
#include <vector>

#include "collection/missions/MissionsConfiguration.h"
#include "collection/missions/MissionsManager.h"
#include "collection/missions/MissionsRewardManager.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowConfiguration.h"
#include "core/ftue/FlowController.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/DeviceClock.h"

namespace missions_testing {

using namespace Trevant::Features::Missions;

// One catalogue entry as a designer writes it: id from its position, kind, difficulty, repetition.
inline std::string Entry(int id, MissionsType kind, MissionsDifficulty difficulty,
                         MissionsRepetition repetition = MissionsRepetition::Once, std::vector<int> goals = {1},
                         bool ftue = false, bool inOneRace = false) {
    std::string list;
    for (int goal : goals) list += (list.empty() ? "" : ",") + std::to_string(goal);
    return "{\"MissionId\":\"mission_" + std::to_string(id) + "\",\"MissionsType\":" +
           std::to_string(static_cast<int>(kind)) + ",\"MissionsDifficulty\":" +
           std::to_string(static_cast<int>(difficulty)) + ",\"MissionsRepetition\":" +
           std::to_string(static_cast<int>(repetition)) + ",\"Goals\":[" + list + "],\"IsFTUE\":" +
           (ftue ? "true" : "false") + ",\"InOneRace\":" + (inOneRace ? "true" : "false") + "}";
}

inline std::string Catalogue(const std::vector<std::string>& entries) {
    std::string list;
    for (const std::string& e : entries) list += (list.empty() ? "" : ",") + e;
    return "{\"MissionsSettings\":[" + list + "]}";
}

class MissionsTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        engine::storage::KeyValueStore::UseInMemory();
        engine::system::DeviceClock::SetUtcNow(engine::system::DateTime(2026, 3, 1, 12, 0, 0));
        engine::Random::InitState(11);
    }
    void TearDown() override {
        engine::system::DeviceClock::UseSystemClock();
        engine::storage::KeyValueStore::SetCurrent(nullptr);
    }

    // One start of the app. Missions come with the flow from `missionsFlowLevel` on; the flow
    // level is the race number, `raceNumber`.
    MissionsManager& Boot(const std::string& catalogue, int missionsFlowLevel = 0, int raceNumber = 0) {
        features = std::make_shared<Trevant::Features::FeatureConfiguration>();
        features->SkinShop.Config().IsEnabled = false;
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(features);
        race = raceNumber;
        FeatureManager::Initialize([this] { return race + 1; });
        auto flow = std::make_shared<Trevant::Features::FTUE::FlowConfiguration>();
        flow->FlowLevels = {{0, Trevant::Features::FTUE::Feature::None},
                            {missionsFlowLevel, Trevant::Features::FTUE::Feature::Missions}};
        CreateObject("Flow").AddComponent<Trevant::Features::FTUE::FlowController>().SetFlowConfiguration(flow);
        wallet = &CreateObject("Wallet").AddComponent<CurrencyManager>();
        track = &CreateObject("MissionsRewardManager").AddComponent<MissionsRewardManager>();
        BeforeManager();
        engine::GameObject& object = CreateObject("MissionsManager");
        object.SetActive(false);
        manager = &object.AddComponent<MissionsManager>();
        manager->missionsConfiguration = MissionsConfiguration::Parse(catalogue, "test");
        object.SetActive(true);
        StepFrames(1);
        return *manager;
    }

    // A restart: a new world over the same store, the clock moved on by `later`.
    MissionsManager& Restart(const std::string& catalogue, engine::system::TimeSpan later = {}) {
        ResetWorld();
        engine::system::DeviceClock::Advance(later);
        return Boot(catalogue);
    }

    // Scene content a test adds before the manager starts (the screen, in the screen tests).
    virtual void BeforeManager() {}

    MissionsData& Slot(int i) { return *manager->ActiveMissions.at(static_cast<std::size_t>(i)); }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> features;
    int race = 0;
    CurrencyManager* wallet = nullptr;
    MissionsRewardManager* track = nullptr;
    MissionsManager* manager = nullptr;
};

}  // namespace missions_testing
