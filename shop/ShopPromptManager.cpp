/*
 * Runs the cycle of a time-limited shop prompt. Start waits for the shop to initialize, Initialize
 * then subscribes to race and screen events, and a main menu opening with mustShow set leads
 * through TryShowPrompt to the popup and a stored window start. Update ends the window when its
 * time is up and passes the current screen back through OnScreenOpened. _start and _hasStart
 * mirror ShowPromptTime, so a change to one has to change the other.
 */
#include "shop/ShopPromptManager.h"

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "core/time/RealDateTime.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "screens/MainMenuScreen.h"
#include "shop/BundlesManager.h"
#include "shop/IAPShopManager.h"
#include "shop/ShopPromptPopup.h"
#include "ui/UIManager.h"

namespace {

using engine::system::DateTime;
using engine::system::TimeSpan;

const BundlesRemoteConfig& Record() { return FeatureManager::Configuration().Bundles.Config(); }

// The bundle row the prompt copies.
constexpr std::size_t PromptedRow = 1;

}  // namespace

ShopPromptManager::ShopPromptManager()
    : ShowPromptTime(std::string(SHOP_PROMPT_DATE_TIME_KEY), DateTime::MinValue(), true) {}

void ShopPromptManager::Awake() {
    SingletonMB::Awake();
    _hasStart = ShowPromptTime.HasValue();
    _start = _hasStart ? ShowPromptTime.Value() : DateTime::MinValue();
}

void ShopPromptManager::Start() {
    SingletonMB::Start();
    if (!FeatureManager::Configuration().Bundles || !Record().PromptEnabled) return;
    IAPShopManager* shop = IAPShopManager::Instance();
    if (!shop) return;
    engine::Ref<ShopPromptManager> self(this);
    _initialized.value = shop->WhenInitialized([self] {
        if (ShopPromptManager* manager = self.get()) manager->Initialize();
    });
}

void ShopPromptManager::OnDestroy() {
    _initialized.value.Reset();
    _readyToRace.value.Reset();
    if (_listeningToScreens)
        if (auto* ui = Trevant::UISystem::UIManager::Instance())
            ui->OnScreenOpened.Remove(this, &ShopPromptManager::OnScreenOpened);
}

// Also sets countdownStarted, which Update needs before it watches a window restored from storage.
// The limit itself still counts as running: with 30 minutes, a start at 10:00 is in progress at
// 10:30:00 and over just after.
bool ShopPromptManager::IsCountdownInProgress() {
    if (!_hasStart) return false;
    if ((RealDateTime::LocalNow() - _start).TotalMinutes() > Record().PromptTimeWindowDurationInMinutes) return false;
    countdownStarted = true;
    return true;
}

TimeSpan ShopPromptManager::GetCountdownTimeSpan() const {
    return _start.AddMinutes(Record().PromptTimeWindowDurationInMinutes) - RealDateTime::LocalNow();
}

void ShopPromptManager::Initialize() {
    _initialized.value.Reset();
    if (_listeningToScreens) return;
    engine::Ref<ShopPromptManager> self(this);
    _readyToRace.value = EventBus::OnReadyToRace->Subscribe([self] {
        if (ShopPromptManager* manager = self.get()) manager->OnReadyToRace();
    });
    auto* ui = Trevant::UISystem::UIManager::Instance();
    if (!ui) return;
    ui->OnScreenOpened.Add(this, &ShopPromptManager::OnScreenOpened);
    _listeningToScreens = true;
    // A menu that opened before the shop was initialized did so too early to be heard here, so the
    // current screen is handled by hand.
    OnScreenOpened(ui->CurrentScreen());
}

void ShopPromptManager::OnReadyToRace() {
    // RaceNum + 1 is compared, so a first appearance of 5 is reached at RaceNum 4.
    if (DataManager::GetRaceSettings().RaceNum + 1 >= Record().PromptFirstTimeAppearance) mustShow = true;
}

void ShopPromptManager::OnScreenOpened(Trevant::UISystem::UIScreen* screen) {
    OnReadyToRace();
    if (dynamic_cast<MainMenuScreen*>(screen) && mustShow) TryShowPrompt();
}

void ShopPromptManager::TryShowPrompt() {
    if (!mustShow || IsCountdownInProgress()) return;
    const BundlesManager* bundles = BundlesManager::Instance();
    // The prompt shows the second row: a set of fewer rows has nothing to show.
    if (!bundles || bundles->Rows().size() <= PromptedRow || !bundles->Rows()[PromptedRow]) {
        // Menu openings repeat this path, so the flag limits the warning to one per instance.
        if (!_warnedNoRow) engine::Log::Warning("ShopPromptManager: the bundle set has no second row to prompt");
        _warnedNoRow = true;
        return;
    }
    auto* ui = Trevant::UISystem::UIManager::Instance();
    ShopPromptPopup* popup = ui ? ui->OpenPopup<ShopPromptPopup>() : nullptr;
    if (popup) popup->SetContent(*bundles->Rows()[PromptedRow].get());
    StartCountdown();
}

void ShopPromptManager::StartCountdown() {
    _start = RealDateTime::LocalNow();
    _hasStart = true;
    ShowPromptTime.SetValue(_start);
    // The start is already stored, so a listener can read the remaining time.
    OnCountdownStarted.Raise();
    countdownStarted = true;
}

void ShopPromptManager::ClearCountdown() {
    ShowPromptTime.Clean();
    engine::storage::KeyValueStore::Save();
    _hasStart = false;
    countdownStarted = false;
    // State is dropped before the event is raised, so a listener that calls IsCountdownInProgress
    // gets false.
    OnCountDownEnded.Raise();
}

void ShopPromptManager::Update() {
    if (!countdownStarted || GetCountdownTimeSpan() >= TimeSpan()) return;
    // Clearing must come first: done after OnScreenOpened, it would wipe the window a reshown
    // prompt had just stored.
    ClearCountdown();
    if (auto* ui = Trevant::UISystem::UIManager::Instance()) OnScreenOpened(ui->CurrentScreen());
}
