// Chest-room keys: the keeper's rules, the race's one key, the remote prize list and the race
// HUD's key counter.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "collection/ChestRoomKeysPopUp.h"
#include "collection/ChestRoomManager.h"
#include "collection/ChestroomController.h"
#include "collection/chestroom/ChestroomConfig.h"
#include "collection/records/ChestRoomRemoteConfig.h"
#include "core/EventBus.h"
#include "core/data/RaceSettings.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "course/LevelManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"
#include "race/RaceManager.h"

namespace {

using Store = engine::storage::KeyValueStore;

// Keys held and the last collected race are read and set through static functions of
// ChestroomController and kept in the key-value store, so each test begins with a new in-memory
// store. The tests edit `remote` directly to change the rules, since the feature configuration
// shares that object.
class ChestRoomKeysTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        Store::UseInMemory();
        remote = std::make_shared<ChestRoomRemoteConfig>();
        features = std::make_shared<Trevant::Features::FeatureConfiguration>();
        features->Chestroom.Initialize(remote);
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(features);
        // Turns the race number, which counts from 0, into a level that counts from 1: race 6 is
        // level 7. The lambda reads `race` when it is called, and `race` is set only on the next
        // line.
        FeatureManager::Initialize([this] { return race->RaceNumber() + 1; });
        race = &CreateObject("RaceManager").AddComponent<RaceManager>();
        level = &CreateObject("LevelManager").AddComponent<LevelManager>();
        keys = &CreateObject("ChestroomController").AddComponent<ChestroomController>();
        room = &CreateObject("ChestRoomManager").AddComponent<ChestRoomManager>();
        // Lets the new components go through their first frame before a test calls them.
        StepFrames(1);
    }
    // Takes the in-memory store out of use, so that the keys saved by this test do not carry over.
    void TearDown() override { Store::SetCurrent(nullptr); }

    // Counts the analytics events of that name logged so far; nothing is reset between calls.
    int CustomEvents(const std::string& name) {
        int n = 0;
        for (const auto& event : KelmorTarvo::Kit().GetAnalytics().Events())
            if (event.name == name) ++n;
        return n;
    }

    std::shared_ptr<ChestRoomRemoteConfig> remote;
    std::shared_ptr<Trevant::Features::FeatureConfiguration> features;
    RaceManager* race = nullptr;
    LevelManager* level = nullptr;
    ChestroomController* keys = nullptr;
    ChestRoomManager* room = nullptr;
};

TEST_F(ChestRoomKeysTest, KeyMayAppearAfterTheIntervalAndBelowThreeKeys) {
    // A key may appear when the last collected race plus the interval is below the race number and
    // fewer than three keys are held. With 10 and an interval of 3, race 13 is still refused
    // because 13 is not below 13.
    const struct {
        int lastCollected, interval, raceNumber, held;
        bool unlimited, expected;
    } cases[] = {
        {-1, 1, 0, 0, false, false},  // the first race: -1 + 1 is not below 0
        {-1, 1, 1, 0, false, true},   // from race 1 on with the defaults
        {10, 1, 11, 0, false, false}, // the race after a key
        {10, 1, 12, 0, false, true},
        {10, 3, 13, 2, false, false},
        {10, 1, 11, 0, true, true},   // unlimited lifts the interval
        {-1, 1, 5, 3, true, false},   // never with three held
    };
    for (const auto& c : cases) {
        // Each row sets all five inputs, because the values stored for one row would otherwise
        // still hold in the next.
        ChestroomController::LastCollectedLevel(c.lastCollected);
        ChestroomController::KeysCount(c.held);
        remote->KeyInRaceInterval = c.interval;
        remote->UnlimitedKeysPerRace = c.unlimited;
        race->RaceNumber(c.raceNumber);
        EXPECT_EQ(keys->CanSpawnKey(), c.expected) << c.lastCollected << " " << c.interval << " " << c.raceNumber;
    }
    // The 3 comes from the last row, which sets three held keys.
    EXPECT_EQ(Store::GetInt(ChestroomController::KeysKey), 3) << "stored under the keeper's key";
}

TEST_F(ChestRoomKeysTest, AGrantPastThreeKeysIsRefusedWhole) {
    int raised = 0, last = 0;
    auto sub = keys->OnKeyCollected.Subscribe([&](int count) {
        ++raised;
        last = count;
    });
    ChestroomController::KeysCount(2);
    // Two held and three more would make five. The grant is not cut down to the one key that would
    // fit: the count stays at 2 and no handler is called.
    keys->CollectKey(false, 3);
    EXPECT_EQ(ChestroomController::KeysCount(), 2);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Warning, "Trying to add more than 3 keys"));
    EXPECT_EQ(raised, 0);
    keys->CollectKey(true, 1);
    EXPECT_EQ(ChestroomController::KeysCount(), 3);
    EXPECT_EQ(last, 3);
    // A total of one: the refused grant left no event behind.
    EXPECT_EQ(CustomEvents("chestroom_key_collected"), 1);
    keys->ConsumeKey();
    EXPECT_EQ(ChestroomController::KeysCount(), 2);
    engine::input::Input::System()->PressKey(engine::input::KeyCode::X);
    // The key press is noticed during a frame, so the count changes only after this step.
    StepFrames(1);
    EXPECT_EQ(ChestroomController::KeysCount(), 3) << "the developer's X key finds one";
}

TEST_F(ChestRoomKeysTest, OneKeyPerRaceOnlyInActiveNormalRaces) {
    race->RaceNumber(6);  // level 7, below the first appearance at 8
    room->OnReadyToRace();
    EXPECT_FALSE(room->IsActive());
    race->RaceNumber(7);
    // Called again after each change of race or mode, so that the room judges the new situation.
    room->OnReadyToRace();
    EXPECT_TRUE(room->IsActive());
    level->Mode = LevelMode::Endless;
    room->OnReadyToRace();
    EXPECT_FALSE(room->IsActive()) << "endless races have no keys";
    level->Mode = LevelMode::Normal;
    room->OnReadyToRace();

    room->CollectKey();
    // The second call in the same race changes nothing: the count stays at 1.
    room->CollectKey();  // the magnet and the pick-up in the same race
    EXPECT_EQ(ChestroomController::KeysCount(), 1);
    // This is the race number, 7, and not the level, which would be 8.
    EXPECT_EQ(ChestroomController::LastCollectedLevel(), 7);
    EXPECT_TRUE(room->KeyCollected);
    EXPECT_FALSE(room->IsActive()) << "at most one key per race";
    race->RaceNumber(8);
    // A new race number is enough to allow the next key; OnReadyToRace is not called in between.
    room->CollectKey();
    EXPECT_EQ(ChestroomController::KeysCount(), 2);
    remote->UnlimitedKeysPerRace = true;
    // Still race 8, where a key has just been collected: the unlimited setting lifts the limit per
    // race, and the count goes from 2 to 3.
    room->CollectKey();
    EXPECT_EQ(ChestroomController::KeysCount(), 3);
}

TEST_F(ChestRoomKeysTest, StaticKeySetUpAtTheStartOfAnAllowedRace) {
    remote->StaticSpawnInTrack = true;
    race->RaceNumber(8);
    room->OnReadyToRace();
    // Raised on the event bus instead of calling the room directly, so the test also covers the
    // room's subscription to the start of the race.
    EventBus::OnRaceStart->Raise();
    EXPECT_TRUE(room->KeySpawned) << "placed on the course (no course here, so nothing is laid)";
    ChestroomController::KeysCount(3);
    room->OnReadyToRace();
    EventBus::OnRaceStart->Raise();
    // The previous start left the flag true, so it describes the current race and does not stay
    // set from an earlier one.
    EXPECT_FALSE(room->KeySpawned) << "three keys held: no key appears";
    // Back to zero keys, so that the limit of three cannot be what keeps the key away in the last
    // case.
    ChestroomController::KeysCount(0);
    remote->StaticSpawnInTrack = false;
    room->OnReadyToRace();
    EventBus::OnRaceStart->Raise();
    EXPECT_FALSE(room->KeySpawned) << "no bot in the race to carry it";
}

TEST_F(ChestRoomKeysTest, RemotePrizeListIsValidatedBeforeItReplacesTheDesigners) {
    // Two prizes of different kinds stand for the designers' list; the loop checks that both
    // survive each refusal.
    ChestRoomChestsConfig prizes;
    prizes.ChestPrizes = {ChestroomPrize(20, 0.25f), ChestroomPrize(ChestRoomChestRewardType::CardPack, "pack", 6, 1.0f)};
    // Each text breaks a rule: an unknown, wrongly typed or out-of-range value, a wrong JSON
    // shape, an unacceptable list of entries or a text that ends too early. A refused text is
    // dropped whole, so none of its entries reach the list.
    const char* refused[] = {
        R"({"ChestPrizes":[{"rewardType":7,"currencyValue":5}]})",
        R"({"ChestPrizes":[{"rewardType":0,"currencyValue":-5}]})",
        R"({"ChestPrizes":[{"rewardType":1,"currencyValue":900000000}]})",
        R"({"ChestPrizes":[{"rewardType":"Coins","currencyValue":5}]})",
        R"({"ChestPrizes":[{"rewardType":0,"currencyValue":1.5}]})",
        R"({"ChestPrizes":{"rewardType":0}})",
        R"({"ChestPrizes":[1,2]})",
        R"({"ChestPrizes":[{},{},{},{},{},{},{},{},{},{}]})",
        R"([1])",
        R"({"ChestPrizes":[)",
    };
    for (const char* json : refused) {
        // Cleared for each text, so that the count below means exactly one warning per refusal.
        log().Clear();
        EXPECT_FALSE(prizes.OverwriteFromRemote(json)) << json;
        EXPECT_EQ(prizes.ChestPrizes.size(), 2u) << json;
        EXPECT_EQ(prizes.ChestPrizes[1].productId, "pack") << json;
        EXPECT_EQ(log().Count(engine::LogLevel::Warning), 1u) << json;
    }
    EXPECT_TRUE(prizes.OverwriteFromRemote(R"({"ChestPrizes":[{"rewardType":1,"currencyValue":15,"soundRatio":0.5}]})"));
    // An accepted list replaces the old one instead of adding to it: two prizes become one.
    ASSERT_EQ(prizes.ChestPrizes.size(), 1u);
    EXPECT_EQ(prizes.ChestPrizes[0].rewardType, ChestRoomChestRewardType::Gems);
    EXPECT_EQ(prizes.ChestPrizes[0].currencyValue, 15);
    EXPECT_TRUE(prizes.OverwriteFromRemote("{}")) << "fields absent keep the asset's";
    // The one prize left is that of the previous remote text; the designers' two do not come back.
    EXPECT_EQ(prizes.ChestPrizes.size(), 1u);
}

TEST_F(ChestRoomKeysTest, CardPackQuantityIsTheFirstPacksCount) {
    EXPECT_EQ(keys->GetChestroomChestCardPackCardQuantity(), 0);
    // The coin prize in front is passed over and the second pack is ignored: the answer is 6,
    // neither 9 nor the sum of 15. Without a pack in the list it is 0.
    keys->chestRoomChestsConfig.ChestPrizes = {ChestroomPrize(50, 0.5f),
                                               ChestroomPrize(ChestRoomChestRewardType::CardPack, "a", 6, 1.0f),
                                               ChestroomPrize(ChestRoomChestRewardType::CardPack, "b", 9, 1.0f)};
    EXPECT_EQ(keys->GetChestroomChestCardPackCardQuantity(), 6);
}

TEST_F(ChestRoomKeysTest, KeysCounterShowsTheHeldKeysAndHearsEachKeyOnce) {
    engine::GameObject& object = CreateObject("Counter");
    object.SetActive(false);
    auto& counter = object.AddComponent<ChestRoomKeysPopUp>();
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& image = CreateObject("Key" + std::to_string(i));
        image.transform().SetParent(&object.transform(), false);
        // The images are added in order, one for each of the three keys that can be held.
        counter.keyImages.emplace_back(&image);
    }
    object.SetActive(true);
    StepFrames(1);
    // Set directly, without a grant, so the counter learns of this key only when Show reads the
    // count.
    ChestroomController::KeysCount(1);
    counter.Show();
    counter.Show();  // every qualifying race shows it again
    EXPECT_EQ(counter.ShownKeys(), 1);
    EXPECT_EQ(keys->OnKeyCollected.Count(), 1u) << "one handler however often it is shown";
    keys->CollectKey(true, 1);
    // The counter follows the grant through its handler, from 1 to 2, without being shown again.
    EXPECT_EQ(counter.ShownKeys(), 2);
    // There are only three images, so a fourth key has no place and is reported as an error.
    counter.AddKey(4);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "Cannot add key"));
    engine::Object::Destroy(object);
    // The handler is gone once the destruction has had its frame; if it stayed, the next key would
    // call into a destroyed counter.
    StepFrames(1);
    EXPECT_EQ(keys->OnKeyCollected.Count(), 0u) << "a destroyed counter hears nothing";
}

}  // namespace
