/*
 * Runs the timed prompt of the special offer: when it appears, how long its window stays open and
 * what a purchase from it does. Ready-to-race sets `mustShow` at certain levels, and the next main
 * menu opens the popup and starts the countdown. The start time is stored under a key and mirrored
 * in `_storedStart`, which every window test reads, so the two have to change together. Update
 * ends the window, and events tell listeners such as the shop panel when it starts and ends.
 */
#include "shop/SpecialOfferPromptManager.h"

#include <cstdlib>

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/time/RealDateTime.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/MainMenuScreen.h"
#include "services/AnalyticsController.h"
#include "shop/IAPShopManager.h"
#include "shop/SpecialOfferManager.h"
#include "shop/SpecialOfferPromptPopup.h"
#include "shop/SpecialOfferView.h"
#include "ui/UIManager.h"

namespace {

using engine::system::DateTime;
using engine::system::TimeSpan;

bool AdsOff() { return KelmorTarvo::Kit().GetAds().AreAdsOff(); }

const SpecialOffer& Record() { return SpecialOfferManager::Record(); }

// Levels count from 1: RaceNum 0 is level 1.
int Level() { return DataManager::GetRaceSettings().RaceNum + 1; }

}  // namespace

SpecialOfferPromptManager::SpecialOfferPromptManager()
    : ShowPromptTime(std::string(SPECIAL_OFFER_PROMPT_DATE_TIME_KEY), DateTime::MinValue(), true) {}

int SpecialOfferPromptManager::discountPercent() const { return Record().DiscountPercent; }
int SpecialOfferPromptManager::coinsQuantity() const { return Record().CoinsQuantity; }
int SpecialOfferPromptManager::gemsQuanity() const { return Record().GemsQuantity; }
std::string SpecialOfferPromptManager::cardPackID() const { return Record().CardPackID; }
int SpecialOfferPromptManager::cardsQuantity() const { return Record().CardsQuantity; }

// Reads the stored start on the first call only. Later calls return the cached copy, which
// StartCountdown and ClearCountdown replace whenever they change the stored value.
const SpecialOfferPromptManager::StoredStart& SpecialOfferPromptManager::PromptStart() {
    StoredStart& stored = *_storedStart;
    if (stored.loaded) return stored;
    // Read without storing the default under the key.
    const PlayerPrefsVars::PlayerPrefsDateTime var(std::string(SPECIAL_OFFER_PROMPT_DATE_TIME_KEY), DateTime::MinValue());
    stored.loaded = true;
    stored.has = var.HasValue();
    // `has` is what tells a real start from none; the minimum date is just a filler.
    stored.start = stored.has ? var.Value() : DateTime::MinValue();
    return stored;
}

// With a 24-hour window, 23 hours after the start gives true and 25 hours gives false. Exactly 24
// still counts, and without a stored start the answer is false.
bool SpecialOfferPromptManager::IsCountdownInProgress() {
    const StoredStart& stored = PromptStart();
    return stored.has &&
           (RealDateTime::LocalNow() - stored.start).TotalHours() <= Record().PromptTimeWindowDurationInHours;
}

// Start plus window minus now: one hour is left 23 hours into a 24-hour window. The result turns
// negative once the window has passed, and it means something only while a start is stored.
TimeSpan SpecialOfferPromptManager::GetCountdownTimeSpan() {
    return PromptStart().start.AddHours(Record().PromptTimeWindowDurationInHours) - RealDateTime::LocalNow();
}

std::string SpecialOfferPromptManager::GetCountdownFormattedString() {
    return GetCountdownTimeSpan().ToString(COOLDOWN_FORMAT);
}

void SpecialOfferPromptManager::Start() {
    SingletonMB::Start();
    auto& features = FeatureManager::Configuration();
    // Checked once, at start-up. If any of these fails, Initialize is never scheduled from here,
    // so the manager listens to neither races nor screens.
    if (features.Bundles || !features.SpecialOffer || !Record().PromptEnabled || AdsOff()) return;
    IAPShopManager* shop = IAPShopManager::Instance();
    if (!shop) return;
    engine::Ref<SpecialOfferPromptManager> self(this);
    _initialized.value = shop->WhenInitialized([self] {
        if (SpecialOfferPromptManager* manager = self.get()) manager->Initialize();
    });
}

void SpecialOfferPromptManager::OnDestroy() {
    _initialized.value.Reset();
    _specialOfferBought.value.Reset();
    _noAdsBought.value.Reset();
    _readyToRace.value.Reset();
    // This listener was added by object and method, not as a subscription, so it must be taken off
    // by hand before the object goes. The flag limits that to a listener that was really added.
    if (_listeningToScreens)
        if (auto* ui = Trevant::UISystem::UIManager::Instance())
            ui->OnScreenOpened.Remove(this, &SpecialOfferPromptManager::OnScreenOpened);
}

void SpecialOfferPromptManager::Initialize() {
    _initialized.value.Reset();
    engine::Ref<SpecialOfferPromptManager> self(this);
    const auto recheck = [self] {
        if (SpecialOfferPromptManager* manager = self.get()) manager->CheckSpecialOfferVisibility();
    };
    if (IAPShopManager* shop = IAPShopManager::Instance()) {
        _specialOfferBought.value = shop->SpecialOfferBought.Subscribe(recheck);
        _noAdsBought.value = shop->NoAdsBought.Subscribe(recheck);
    }
    _readyToRace.value = EventBus::OnReadyToRace->Subscribe([self] {
        if (SpecialOfferPromptManager* manager = self.get()) manager->OnReadyToRace();
    });
    // The flag keeps a repeated Initialize from adding the listener twice. The subscriptions above
    // need no such guard, as assigning replaces the old one.
    if (auto* ui = Trevant::UISystem::UIManager::Instance(); ui && !_listeningToScreens) {
        ui->OnScreenOpened.Add(this, &SpecialOfferPromptManager::OnScreenOpened);
        _listeningToScreens = true;
    }
    // Uses the shop panel's own setup, but the prices land in this manager's fields.
    if (SpecialOfferView* view = specialOfferView.get()) SpecialOfferManager::SetupView(*view, price, originalPrice);
}

void SpecialOfferPromptManager::CheckSpecialOfferVisibility() {
    SpecialOfferView* view = specialOfferView.get();
    if (!view) return;
    // Ads being off hides the view whatever the window says. Otherwise a prompted offer needs a
    // running countdown, and one without a prompt always shows.
    if (AdsOff() || (Record().PromptEnabled && !IsCountdownInProgress()))
        view->Hide(0.0f);
    else
        view->Show();
}

void SpecialOfferPromptManager::TryBuy() {
    IAPShopManager* shop = IAPShopManager::Instance();
    if (!shop) return;
    engine::Ref<SpecialOfferPromptManager> self(this);
    shop->Buy(IAPShopManager::SPECIAL_OFFER_ID, [self](bool success) {
        if (SpecialOfferPromptManager* manager = self.get()) manager->OnBuyResult(success);
    });
    // A refused purchase has answered already and brought the buttons back.
    if (shop->IsPurchasing())
        if (SpecialOfferView* view = specialOfferView.get()) view->SetPromptPopupButtonsActive(false);
}

void SpecialOfferPromptManager::OnBuyResult(bool wasSuccessful) {
    IAPShopManager* shop = IAPShopManager::Instance();
    if (shop) shop->OnShopBusyInTransaction.Raise(wasSuccessful);
    SpecialOfferView* view = specialOfferView.get();
    if (!wasSuccessful) {
        // Undoes the switch-off that TryBuy makes while a purchase is under way, so the player can
        // try again.
        if (view) view->SetPromptPopupButtonsActive(true);
        return;
    }
    if (view) view->DoBuySequence();
    AnalyticsController::TrackSpecialOfferPromptBought(Level());
    // Once the offer is bought, no later race in this run arms the prompt. A failed purchase
    // returned earlier and keeps listening.
    _readyToRace.value.Reset();
}

void SpecialOfferPromptManager::OnReadyToRace() {
    if (AdsOff()) return;
    const int level = Level();
    if (level < Record().PromptFirstTimeAppearance) return;
    // With a first appearance of 5 and an interval of 3, level 5 is passed over (5 % 3 = 2) and
    // levels 6, 9 and 12 arm the prompt. The sign is ignored, and an interval of 0 arms nothing
    // and keeps the modulo from dividing by zero.
    const int interval = std::abs(Record().PromptIntervalAppearance);
    if (interval != 0 && level % interval == 0) mustShow = true;
}

void SpecialOfferPromptManager::OnScreenOpened(Trevant::UISystem::UIScreen* screen) {
    // The prompt armed before a race waits here for the main menu; other screens leave the flag as
    // it is.
    if (!AdsOff() && dynamic_cast<MainMenuScreen*>(screen) && mustShow) TryShowPrompt();
}

void SpecialOfferPromptManager::TryShowPrompt() {
    // Returning during a countdown leaves `mustShow` set, so the prompt stays armed and can open
    // at the first main menu after the window ends.
    if (!mustShow || IsCountdownInProgress()) return;
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) ui->OpenPopup<SpecialOfferPromptPopup>();
    if (SpecialOfferView* view = specialOfferView.get()) view->Show();
    AnalyticsController::TrackSpecialOfferPromptShown(Level());
    StartCountdown();
    mustShow = false;
}

void SpecialOfferPromptManager::StartCountdown() {
    // One reading of the clock serves both the stored value and the cached copy, so they can't
    // differ.
    const DateTime now = RealDateTime::LocalNow();
    ShowPromptTime.SetValue(now);
    *_storedStart = StoredStart{true, true, now};
    // Raised only after the cached start is replaced: the shop panel answers by asking
    // IsCountdownInProgress, and with the old copy it would stay hidden.
    OnCountdownStarted->Raise();
    countdownStarted = true;
}

void SpecialOfferPromptManager::ClearCountdown() {
    ShowPromptTime.Clean();
    engine::storage::KeyValueStore::Save();
    *_storedStart = StoredStart{true, false, DateTime::MinValue()};
    countdownStarted = false;
    // Comes last for the same reason as in StartCountdown: listeners that ask about the window
    // must already find it closed.
    OnCountDownEnded->Raise();
}

void SpecialOfferPromptManager::Update() {
    // Strictly below zero, to agree with IsCountdownInProgress: at exactly zero left the window
    // still counts as open, and it is cleared on a later update.
    if (countdownStarted && GetCountdownTimeSpan() < TimeSpan()) ClearCountdown();
}
