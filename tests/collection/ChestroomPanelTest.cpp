// The nine-chest room: keys spent on taps, the card pack held back from the first three keys, the
// rewarded-video loop, prizes paid as revealed, and the hand-back on closing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "collection/ChestroomController.h"
#include "collection/chestroom/ChestroomConfig.h"
#include "collection/chestroom/ChestroomPanel.h"
#include "core/currency/CurrencyManager.h"
#include "core/features/FeatureConfiguration.h"
#include "core/features/FeatureManager.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Transform.h"
#include "platform/ui/Image.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/testing/WorldTest.h"
#include "platform/storage/KeyValueStore.h"

namespace {

using Store = engine::storage::KeyValueStore;

// Drives the chest room panel through whole rounds: Open hands out three keys and shows it, Tap
// spends keys on closed chests, and the checks read the revealed prizes, the visible buttons and
// the wallet. Keys live in ChestroomController and coins in CurrencyManager, so the panel's
// effects are read from there. Opening a chest is a timed sequence, a key flight and then the
// reveal, so tests must let frames pass between taps. Results of a video are given by calling
// OnUserRewarded directly. The panel deals its prizes when shown, so a test changes the prize list
// or the mode before calling Open.
class ChestroomPanelTest : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        Store::UseInMemory();
        engine::Random::InitState(3);
        features = std::make_shared<Trevant::Features::FeatureConfiguration>();
        CreateObject("FeatureManager").AddComponent<FeatureManager>().SetConfiguration(features);
        FeatureManager::Initialize([] { return 10; });
        wallet = &CreateObject("Wallet").AddComponent<CurrencyManager>();
        keys = &CreateObject("ChestroomController").AddComponent<ChestroomController>();
        // One card pack and eight coin prizes of 10 to 80, which makes nine prizes for the nine
        // chests.
        keys->chestRoomChestsConfig.ChestPrizes = {ChestroomPrize(ChestRoomChestRewardType::CardPack, "pack", 6, 1.0f)};
        for (int i = 1; i <= 8; ++i) keys->chestRoomChestsConfig.ChestPrizes.emplace_back(i * 10, 0.5f);
        engine::GameObject& object = CreateObject("Panel");
        object.SetActive(false);
        panel = &object.AddComponent<ChestroomPanel>();
        // The order of the names is fixed by the indexes used below and in Shown: 0 is back, 1 no
        // thanks, 2 the video button, 3 claim.
        for (const char* name : {"Back", "NoThanks", "RV", "Claim", "Content", "Keys"}) buttons.push_back(&CreateObject(name));
        panel->_backButton = buttons[0];
        panel->_noThanksButton = buttons[1];
        panel->_rvButton = buttons[2];
        panel->claimButton = buttons[3];
        panel->_content = buttons[4];
        panel->keysParent = buttons[5];
        for (int i = 0; i < 9; ++i) panel->_chestroomSlots.emplace_back(&CreateObject("Chest" + std::to_string(i)).AddComponent<ChestroomSlot>());
        for (int i = 0; i < 3; ++i) panel->_keyImages.emplace_back(&CreateObject("Key" + std::to_string(i)));
        object.SetActive(true);
        StepFrames(1);
    }
    // Takes the in-memory store away again, so that keys and coins of one test do not reach the
    // next.
    void TearDown() override { Store::SetCurrent(nullptr); }

    // The hybrid-meta record is always on when present: the other mode is the one without it.
    void HybridMetaOff() { FeatureManager::Configuration().HybridMeta.Initialize(std::shared_ptr<HybridMetaRemoteConfiguration>()); }

    void Open() {
        // KeysCount with a number sets the keys, and without one it reads them. The keys are set
        // before Show so that the panel opens with three to spend.
        ChestroomController::KeysCount(3);
        panel->Show();
    }
    // Taps the next closed chests, one after the other, each opening before the next.
    void Tap(int count) {
        for (auto& chest : panel->_chestroomSlots) {
            if (count == 0) break;
            if (chest->Reedemed()) continue;
            chest->OnClick();
            // An opening takes 3.5 s, 1.4 s for the key and 2.1 s for the reveal, so this wait
            // ends after the prize is out and the next tap is accepted.
            Wait(4.0f);
            --count;
        }
    }
    // Runs at least the given time in steps of 0.1 s, with one frame more against rounding: 4.0 s
    // gives 41 frames. The frame time stays at 0.1 s afterwards.
    void Wait(float seconds) {
        SetFrameTime(0.1f);
        StepFrames(static_cast<int>(seconds / 0.1f) + 1);
    }
    // Lists prizes in the order of the chests, not of the taps, and leaves out chests that have
    // revealed nothing.
    std::vector<ChestRoomChestRewardType> Revealed() {
        std::vector<ChestRoomChestRewardType> kinds;
        for (auto& chest : panel->_chestroomSlots)
            if (const ChestroomPrize* prize = chest->Revealed()) kinds.push_back(prize->rewardType);
        return kinds;
    }
    bool Shown(int button) const { return buttons[static_cast<std::size_t>(button)]->activeSelf(); }

    std::shared_ptr<Trevant::Features::FeatureConfiguration> features;
    CurrencyManager* wallet = nullptr;
    ChestroomController* keys = nullptr;
    ChestroomPanel* panel = nullptr;
    std::vector<engine::GameObject*> buttons;
};

// Repeats the first round over 25 shuffles, since a single seed could keep the pack away from the
// first three chests by luck.
TEST_F(ChestroomPanelTest, CardPackIsNeverBehindTheFirstThreeKeys) {
    bool packCameFirst = false;
    for (int seed = 1; seed <= 25; ++seed) {
        engine::Random::InitState(seed);
        // The panel is reused for each seed, so what still runs on its chests from the round
        // before is stopped before it is shown again.
        for (auto& chest : panel->_chestroomSlots) chest->StopAllRoutines();
        Open();
        // Notes whether the pack led the dealt order in some round. Without such a round the zero
        // counts below would prove nothing.
        packCameFirst |= panel->OrderedPrizes().front().rewardType == ChestRoomChestRewardType::CardPack;
        Tap(3);
        const auto kinds = Revealed();
        ASSERT_EQ(kinds.size(), 3u);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), ChestRoomChestRewardType::CardPack), 0) << "seed " << seed;
    }
    EXPECT_TRUE(packCameFirst) << "some shuffle put the pack first, so the hold-back was exercised";
}

TEST_F(ChestroomPanelTest, VideoGivesThreeKeysUntilFewerThanThreeChestsAreClosed) {
    Open();
    EXPECT_FALSE(Shown(2));
    Tap(3);
    // Nine chests less three. The closed count goes 9, 6, 3, 0 over the test, and the video is
    // offered at 6 and at 3.
    EXPECT_EQ(panel->CurrentChests(), 6);
    EXPECT_TRUE(Shown(2)) << "rewarded video at once";
    panel->OnUserRewarded(false);
    EXPECT_EQ(ChestroomController::KeysCount(), 0) << "a video not completed gives nothing";
    Wait(3.0f);
    EXPECT_TRUE(Shown(1));
    EXPECT_TRUE(Shown(0)) << "no thanks and back after 3 s";

    panel->OnUserRewarded(true);
    EXPECT_EQ(ChestroomController::KeysCount(), 3);
    EXPECT_FALSE(Shown(2));
    // After a video the panel needs a moment before it takes taps again.
    Wait(1.5f);
    Tap(3);
    EXPECT_EQ(panel->CurrentChests(), 3);
    EXPECT_TRUE(Shown(2)) << "three still closed: offered once more";
    panel->OnUserRewarded(true);
    Wait(1.5f);
    Tap(3);
    EXPECT_EQ(panel->CurrentChests(), 0);
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(3)) << "only the claim button";
    const auto kinds = Revealed();
    // With all nine chests open, the pack that was held back has to turn up, and exactly once.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), ChestRoomChestRewardType::CardPack), 1);
}

TEST_F(ChestroomPanelTest, TheGridAndItsChestsGrowInAndTheSpentKeyFliesIntoTheChest) {
    engine::GameObject& grid = CreateObject("Grid");
    panel->_gridBody = &grid.transform();
    ChestroomSlot& chest = *panel->_chestroomSlots[0];
    // The closed image and the key socket have to be in place before Open, which sets the image to
    // zero scale for its growth.
    chest._chest = &CreateObject("Closed", &chest.transform()).AddComponent<engine::ui::Image>();
    chest._keySocket = &CreateObject("Socket", &chest.transform()).transform();
    chest._keySocket->SetPosition(engine::Vector3(0.0f, 300.0f, 0.0f));
    Open();
    EXPECT_EQ(grid.transform().localScale(), engine::Vector3(0.0f));
    EXPECT_EQ(chest._chest->transform().localScale(), engine::Vector3(0.0f));
    Wait(1.2f);  // the grid after 0.35 s for 0.35 s, the first chest after 0.8 s for 0.3 s
    EXPECT_EQ(grid.transform().localScale(), engine::Vector3(1.0f));
    EXPECT_EQ(chest._chest->transform().localScale(), engine::Vector3(1.0f));

    chest.OnClick();
    // Keys are spent from the last image backwards, so with three keys the first tap uses Key2.
    engine::GameObject* flying = engine::GameObject::Find("Key2(Clone)");
    ASSERT_NE(flying, nullptr) << "a copy of the spent key's image flies";
    EXPECT_FALSE(panel->_keyImages[2]->activeSelf());
    // The flying copy is destroyed on arrival, which would leave the plain pointer dangling. The
    // Ref turns false instead and can be tested.
    engine::Ref<engine::GameObject> key(flying);
    Wait(1.3f);  // the doubled flight of 1.4 s
    EXPECT_TRUE(key) << "still on its way";
    Wait(0.2f);
    EXPECT_FALSE(key) << "gone into the chest";
    EXPECT_FLOAT_EQ(chest._chest->color().a, 1.0f);
    Wait(1.3f);
    EXPECT_FLOAT_EQ(chest._chest->color().a, 0.0f) << "the closed chest has faded for the open one";
}

TEST_F(ChestroomPanelTest, CoinsArePaidAsTheyAreRevealed) {
    // Nine equal prizes make the shuffle irrelevant: whichever prize the first chest gets, it is
    // worth 50.
    keys->chestRoomChestsConfig.ChestPrizes.assign(9, ChestroomPrize(50, 0.5f));
    Open();
    const int before = wallet->GetBalance(CurrencyType::Coins);
    panel->_chestroomSlots[0]->OnClick();
    SetFrameTime(0.1f);
    // 34 frames are 3.4 s, just short of the 3.5 s an opening takes, and the two frames after that
    // pass it. Wait is not used here because its extra frame would blur the limit.
    StepFrames(34);  // the doubled key flight of 1.4 s, then 2.0 s of the 2.1 s
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), before);
    StepFrames(2);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), before + 50);
    EXPECT_FALSE(panel->IsOpening());
}

TEST_F(ChestroomPanelTest, WithoutTheHybridMetaRecordTheCoinTiersArePaidToo) {
    HybridMetaOff();
    Open();
    std::vector<int> values;
    for (const ChestroomPrize& prize : panel->OrderedPrizes()) values.push_back(prize.currencyValue);
    // The deal is shuffled, so the values are sorted before they are compared with the fixed set
    // of nine.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int>{20, 20, 20, 50, 50, 50, 100, 100, 200}));
    const int before = wallet->GetBalance(CurrencyType::Coins);
    Tap(3);
    int paid = 0;
    // Which coins come up depends on the shuffle, so the expected sum is taken from the chests:
    // 20, 50 and 200 revealed would mean 270 paid.
    for (auto& chest : panel->_chestroomSlots)
        if (const ChestroomPrize* prize = chest->Revealed()) paid += prize->currencyValue;
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), before + paid) << "the coins shown are the coins paid";
}

TEST_F(ChestroomPanelTest, ClosingWithoutAPackRunsTheHandBackOnce) {
    // Coins in every chest, so no pack can be among the three revealed and closing takes the path
    // without one.
    keys->chestRoomChestsConfig.ChestPrizes.assign(9, ChestroomPrize(50, 0.5f));
    Open();
    int handedBack = 0;
    panel->OverrideCloseAfterRewardsAction([&] { ++handedBack; });
    Tap(3);
    panel->Hide();
    EXPECT_EQ(handedBack, 1);
    panel->Hide();
    EXPECT_EQ(handedBack, 1) << "a second close runs nothing";
}

TEST_F(ChestroomPanelTest, ClosingAfterAPackRunsTheHandBackAsThePacksCompletion) {
    keys->chestRoomChestsConfig.ChestPrizes.assign(9, ChestroomPrize(ChestRoomChestRewardType::CardPack, "pack", 6, 1.0f));
    Open();
    // With packs in all chests the first three keys could not show one. A finished video ends that
    // hold-back.
    panel->OnUserRewarded(true);  // after a video the pack is revealed normally
    // Replaces the three keys from the video with a single one, so the one tap below spends the
    // last key.
    ChestroomController::KeysCount(1);
    int handedBack = 0;
    panel->OverrideCloseAfterRewardsAction([&] { ++handedBack; });
    Wait(1.5f);
    Tap(1);
    ASSERT_EQ(Revealed(), (std::vector<ChestRoomChestRewardType>{ChestRoomChestRewardType::CardPack}));
    // Revealing the pack does not run the hand-back; it waits for the panel to close.
    EXPECT_EQ(handedBack, 0);
    panel->Hide();  // no pack screen here: the hand-back runs all the same, once
    EXPECT_EQ(handedBack, 1);
}

}  // namespace
