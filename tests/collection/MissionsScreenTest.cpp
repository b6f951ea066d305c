/*
 * Drives the missions screen, its cards, the medal track and the toast queue through their
 * callbacks, moving time by hand. BeforeManager builds and wires the objects; Boot, given a
 * catalogue, starts the missions on them. A reported jump completes missions, a claim sends medals
 * to the track, and the track pays out coins, gems or a pack, which the tests read back from the
 * wallet, the progress and the reset count. A claimed slot counts down until time or gems reopen
 * it. Stored progress must be written before Boot.
 */
#include <gtest/gtest.h>

#include "MissionsFixture.h"
#include "cards/CardPackConfiguration.h"
#include "cards/CardPackManager.h"
#include "cards/CardPackScreen.h"
#include "collection/missions/MissionsRewardBubble.h"
#include "collection/missions/MissionsRewardView.h"
#include "collection/missions/MissionsScreen.h"
#include "collection/missions/MissionsToastManager.h"
#include "collection/missions/MissionsToastView.h"
#include "collection/missions/MissionsView.h"
#include "collection/missions/MissionsReportController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"

namespace missions_testing {
namespace {

using engine::GameObject;
using engine::system::TimeSpan;
using Reporting::MissionsReportController;
using Trevant::UISystem::Building::UiObject;
using Type = MissionsType;
using Diff = MissionsDifficulty;
using Rep = MissionsRepetition;

// The missions screen with its three cards and the medal track, built before the manager starts
// as the game's scenes build it.
class MissionsScreenTest : public MissionsTest {
protected:
    void BeforeManager() override {
        GameObject& screenObject = UiObject("MissionsScreen");
        screen = &screenObject.AddComponent<MissionsScreen>();
        GameObject& trackObject = UiObject("Track", &screenObject);
        // The object stays off while its parts are wired, so that activation finds the medal, the
        // overlay layer and the three bubbles in place. Switching it on earlier would start the
        // component with empty fields.
        trackObject.SetActive(false);
        view = &trackObject.AddComponent<MissionsRewardView>();
        view->_medal = UiObject("Medal", &trackObject).GetComponent<engine::ui::RectTransform>();
        view->_overlayLayer = &UiObject("Overlay", &trackObject).transform();
        for (MissionsRewardType type : {MissionsRewardType::Coins, MissionsRewardType::Gems, MissionsRewardType::CardPack}) {
            auto& bubble = UiObject("Bubble", &trackObject).AddComponent<MissionsRewardBubble>();
            bubble._missionsRewardType = type;
            view->_missionsRewardBubbles.emplace_back(&bubble);
        }
        trackObject.SetActive(true);
        track->missionsRewardView = view;
        // Push order fixes the slot number that Card takes: the tests find the Easy mission in 0,
        // Medium in 1 and Hard in 2. Claiming them yields 1, 2 and 3 medals.
        for (int slot = 0; slot < 3; ++slot) {
            GameObject& cardObject = UiObject("Card", &screenObject);
            cardObject.SetActive(false);
            auto& card = cardObject.AddComponent<MissionsView>();
            card.EmptyGroup = &UiObject("Empty", &cardObject);
            card.Medal = &UiObject("Medal", &cardObject).AddComponent<engine::ui::Image>();
            card.RVUnlockButton = &UiObject("RV", card.EmptyGroup.get()).AddComponent<engine::ui::Button>();
            card.GemsUnlockButton = &UiObject("Gems", card.EmptyGroup.get()).AddComponent<engine::ui::Button>();
            card.CountDownTimerText = &UiObject("CountDown", card.EmptyGroup.get()).AddComponent<engine::ui::TextLabel>();
            cardObject.SetActive(true);
            screen->_missionsViews.emplace_back(&card);
        }
        // The medal track's pack opens on the rarity pack screen; the player leaves it by continue.
        GameObject& uiRoot = UiObject("UI");
        uiRoot.AddComponent<engine::ui::Canvas>();
        CreateObject("UIManager", &uiRoot.transform()).AddComponent<Trevant::UISystem::UIManager>();
        GameObject& packScreenObject = UiObject("CardPackScreen", &uiRoot);
        packScreenObject.AddComponent<engine::ui::Canvas>();
        packScreenObject.AddComponent<engine::ui::CanvasGroup>();
        packScreen = &packScreenObject.AddComponent<Trevant::Features::Cards::CardPackScreen>();
        GameObject& packsObject = CreateObject("CardPackManager");
        // Same off-then-on wiring as the track: configuration and screen are set before the pack
        // manager is activated.
        packsObject.SetActive(false);
        auto& packs = packsObject.AddComponent<Trevant::Features::Cards::CardPackManager>();
        packs.cardPackConfiguration = std::make_shared<Trevant::Features::Cards::CardPackConfiguration>();
        Trevant::Features::Cards::RarirySettings none;
        none.cardPackRarity = CardRarity::None;
        packs.cardPackConfiguration->cardPackSettings.push_back(none);
        packs.cardPackScreen = packScreen;
        packsObject.SetActive(true);
        toasts = &CreateObject("MissionsToastManager").AddComponent<MissionsToastManager>();
        toasts->_missionsToastView = &UiObject("Toast").AddComponent<MissionsToastView>();
    }

    // Looks the card up afresh on each call through the current screen pointer. A slot outside 0
    // to 2 throws std::out_of_range; a negative one does too, because the cast turns it into a
    // huge index.
    MissionsView& Card(int slot) { return *screen->_missionsViews.at(static_cast<std::size_t>(slot)); }

    // The catalogue: a Once and a repeated mission of each difficulty, each done by one jump.
    static std::string Jumps() {
        // Odd ids are jumps and even ids are kills, each with a target of 1, so a single reported
        // jump completes missions 1, 3 and 5 together. Each difficulty has a second id, which lets
        // a test tell by MissionId whether a slot has moved on. Only mission 1 is Once.
        return Catalogue({Entry(1, Type::Jump, Diff::Easy, Rep::Once, {1}, true),
                          Entry(2, Type::Kill, Diff::Easy, Rep::Repeated_Incrimental, {1}),
                          Entry(3, Type::Jump, Diff::Medium, Rep::Repeated_Incrimental, {1}, true),
                          Entry(4, Type::Kill, Diff::Medium, Rep::Repeated_Incrimental, {1}),
                          Entry(5, Type::Jump, Diff::Hard, Rep::Repeated_Incrimental, {1}, true),
                          Entry(6, Type::Kill, Diff::Hard, Rep::Repeated_Incrimental, {1})});
    }

    void Claim(int slot) {
        // Waits 2.5 s after the claim, longer than the 1.95 s the last medal of a Hard claim
        // needs, so track progress can be read as soon as this returns.
        Card(slot).Callback_OnClaim();
        StepSeconds(2.5);
    }

    // The Medium slot claimed, with 30 gems held and gem unlocks on at the default price.
    MissionsView& ClaimedMediumSlotWithGemUnlock() {
        // The balance equals the price exactly, so paying leaves 0 and losing a single gem makes
        // the unlock unaffordable. The two medals of this claim stop short of the gem reward,
        // which would otherwise upset those sums.
        Boot(Jumps());
        features->Missions.Config().GemsUnlock = true;
        wallet->AddBalance(CurrencyType::Gems, 30, Tracking::TransactionPlacement::missions);
        MissionsReportController::ReportMission(Type::Jump);
        Claim(1);
        return Card(1);
    }

    // Non-owning pointers into the scene, null until BeforeManager fills them.
    MissionsScreen* screen = nullptr;
    MissionsRewardView* view = nullptr;
    MissionsToastManager* toasts = nullptr;
    Trevant::Features::Cards::CardPackScreen* packScreen = nullptr;
};

TEST_F(MissionsScreenTest, HardClaimFliesThreeMedalsAndCountsThemWhenTheLastLands) {
    Boot(Jumps());
    ASSERT_EQ(Card(2).Mission()->Settings().MissionId, "mission_5");
    MissionsReportController::ReportMission(Type::Jump);
    ASSERT_EQ(Card(2).Mission()->GetState(), MissionsState::Complete);
    // Claim is not used here because its wait would skip the flight that is being observed.
    Card(2).Callback_OnClaim();
    StepFrames(1);
    EXPECT_EQ(view->GetOverlayLayer()->childCount(), 3);
    StepSeconds(1.1);  // the second copy's final leg ends 1.75 s in at the latest, the third's 1.95 s
    EXPECT_EQ(track->Progress(), 0);
    // Now about 2.1 s after the claim, past the latest landing at 1.95 s. Progress goes from 0
    // straight to 3, and the flying copies must have left the overlay.
    StepSeconds(1.0);
    EXPECT_EQ(track->Progress(), 3);
    EXPECT_EQ(view->GetOverlayLayer()->childCount(), 0);
    EXPECT_EQ(Card(2).Mission()->GetState(), MissionsState::Closed);
    EXPECT_TRUE(Card(2).IsCountDownActive());
}

TEST_F(MissionsScreenTest, TrackPaysCoinsGemsThenThePackAndCarriesTheRest) {
    Boot(Jumps());
    MissionsReportController::ReportMission(Type::Jump);
    Claim(2);  // 3 medals: coins and gems
    StepSeconds(2.0);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 250);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 15);
    // Has to be on before the next claim, which brings the track to 5 medals and opens the pack.
    features->SkinShop.Config().IsEnabled = true;  // the rarity pack path
    Claim(1);  // 2 more: the pack, then the next track
    Claim(0);  // 1 more carried into track 2... once the pack has been left
    // The count reads 1 on the very first track, so 1 here means that no reset has happened: the
    // full track waits while the pack screen is open.
    EXPECT_EQ(track->Resets(), 1);
    packScreen->Continue();
    StepSeconds(3.0);
    // Leaving the pack lets the reset run. Of the 3 + 2 + 1 = 6 medals the first track took 5, so
    // the second starts with 1, too few to pay coins again.
    EXPECT_EQ(track->Resets(), 2);
    EXPECT_EQ(track->Progress(), 1);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 250);
}

TEST_F(MissionsScreenTest, SlotCountdownSurvivesARestartAndUnlocksOnTime) {
    Boot(Jumps());
    MissionsReportController::ReportMission(Type::Jump);
    Claim(1);
    // Copied into a string, so it stays valid for comparison after the restart and after the slot
    // has changed mission.
    const std::string claimed = Card(1).Mission()->Settings().MissionId;
    ASSERT_EQ(Card(1).Mission()->GetState(), MissionsState::Closed);

    // At 11 hours the countdown must still be running; a further hour and one second carries it
    // past its end. The steps after that give the screen time to notice.
    Restart(Jumps(), TimeSpan::FromHours(11));
    EXPECT_EQ(Card(1).Mission()->Settings().MissionId, claimed);
    EXPECT_TRUE(Card(1).IsCountDownActive());
    engine::system::DeviceClock::Advance(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(1));
    StepSeconds(1.5);
    EXPECT_FALSE(Card(1).IsCountDownActive());
    EXPECT_EQ(Card(1).Mission()->GetState(), MissionsState::Active);
    EXPECT_NE(Card(1).Mission()->Settings().MissionId, claimed);
}

TEST_F(MissionsScreenTest, RestartAfterTheCountdownShowsANewMissionAtOnce) {
    Boot(Jumps());
    MissionsReportController::ReportMission(Type::Jump);
    Claim(0);  // a Once mission: archived as it closes
    Claim(2);
    // By 13 hours the countdown has run out while the game was closed. No time is stepped before
    // the checks, so the slots must be open already when Restart returns.
    Restart(Jumps(), TimeSpan::FromHours(13));
    EXPECT_EQ(Card(0).Mission()->GetState(), MissionsState::Active);
    EXPECT_EQ(Card(2).Mission()->GetState(), MissionsState::Active);
    EXPECT_NE(Card(0).Mission()->Settings().MissionId, "mission_1");
}

TEST_F(MissionsScreenTest, GemUnlockEndsTheCountdownForGood) {
    MissionsView& card = ClaimedMediumSlotWithGemUnlock();
    EXPECT_EQ(card._gemCost, 30);
    EXPECT_TRUE(card.GemsUnlockButton->gameObject().activeSelf());
    EXPECT_FALSE(card.RVUnlockButton->gameObject().activeSelf());
    card.Callback_OnGemsUnlock();
    // The price is taken inside the callback, before any time passes.
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 0);
    // The unlock is waited out on the real-time clock and then given two frames to show its
    // result.
    AdvanceRealtime(1.1);
    StepFrames(2);
    const std::string unlocked = card.Mission()->Settings().MissionId;
    EXPECT_EQ(card.Mission()->GetState(), MissionsState::Active);
    // A countdown left behind by the unlock would end within these 13 hours and replace the
    // mission, so an unchanged id shows that it was really cancelled.
    engine::system::DeviceClock::Advance(TimeSpan::FromHours(13));
    StepSeconds(2.0);
    EXPECT_EQ(card.Mission()->Settings().MissionId, unlocked);
    EXPECT_EQ(card.Mission()->GetState(), MissionsState::Active);
}

TEST_F(MissionsScreenTest, UnlockButtonsFollowTheGemsAndAFailedVideoAllowsAnotherTry) {
    MissionsView& card = ClaimedMediumSlotWithGemUnlock();
    EXPECT_TRUE(card.GemsUnlockButton->gameObject().activeSelf());
    wallet->RemoveBalance(CurrencyType::Gems, 1, Tracking::TransactionPlacement::missions);
    // No frame is stepped after the balance change, so the buttons must swap within the wallet
    // call itself. They are alternatives: gems when affordable, video otherwise.
    EXPECT_FALSE(card.GemsUnlockButton->gameObject().activeSelf());
    EXPECT_TRUE(card.RVUnlockButton->gameObject().activeSelf());
    card.Callback_OnGemsUnlock();  // 29 gems of 30: nothing happens
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Gems), 29);
    // No video can be shown here: the try fails and the slot stays closed for another.
    card.Callback_OnRVUnlock();
    // The click flag must be down again after the failed try, or the slot could not accept another
    // one.
    EXPECT_FALSE(card.UnlockClicked);
    StepSeconds(2.0);
    EXPECT_EQ(card.Mission()->GetState(), MissionsState::Closed);
    EXPECT_TRUE(card.IsCountDownActive());
}

TEST_F(MissionsScreenTest, MissionsCompletingTogetherAreToastedOneAfterTheOther) {
    Boot(Jumps());
    StepFrames(1);
    MissionsReportController::ReportMission(Type::Jump);  // completes all three slots
    // The queue keeps the entry being shown and is walked by queueIndex, so its size stays 3 while
    // index 0 is on screen. It is emptied once the last toast is gone.
    EXPECT_EQ(toasts->_missionsQueue.size(), 3u);
    EXPECT_TRUE(toasts->isBusy);
    EXPECT_EQ(toasts->queueIndex, 0);
    StepSeconds(2.6);  // in, 1.5 s shown, out
    EXPECT_EQ(toasts->queueIndex, 1);
    EXPECT_TRUE(toasts->_missionsToastView->IsShowing());
    // Two more toasts at 2.6 s each, which makes 7.8 s for all three.
    StepSeconds(5.2);
    EXPECT_FALSE(toasts->isBusy);
    EXPECT_TRUE(toasts->_missionsQueue.empty());
    EXPECT_FALSE(toasts->_missionsToastView->gameObject().activeSelf());
}

TEST_F(MissionsScreenTest, OpeningWithAFullTrackStartsTheNextWithoutThePack) {
    // Written before Boot so that the track starts from it. Six medals are one more than a track
    // holds, so opening the screen resets once (count 1 to 2) and carries 6 - 5 = 1 over. The coin
    // balance of 0 shows that the skipped track pays nothing.
    engine::storage::KeyValueStore::SetInt(MissionsRewardManager::ProgressKey, 6);
    Boot(Jumps());
    StepSeconds(2.0);
    screen->OnOpened();
    EXPECT_EQ(track->Resets(), 2);
    EXPECT_EQ(track->Progress(), 1);
    EXPECT_EQ(wallet->GetBalance(CurrencyType::Coins), 0);
}

}  // namespace
}  // namespace missions_testing
