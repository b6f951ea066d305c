/*
 * Runs the coin shop around its three buttons: it supplies their price rows, decides which of them
 * show, keeps the standard free offer and pays out animated coins. Update turns a changed balance
 * into OnMoneyEarned, which the buttons answer by re-evaluating themselves, and a routine repeats
 * that check about once a second. isStart separates menu from race: the play button sets it and
 * hides the canvas, the main menu clears it and shows the canvas again.
 */
#include "upgrades/UpgradeManager.h"

#include <algorithm>

#include "core/EventBus.h"
#include "core/data/DataManager.h"
#include "core/features/FeatureManager.h"
#include "core/kit/KelmorTarvo.h"
#include "core/utils/DataFile.h"
#include "platform/storage/KeyValueStore.h"
#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeTutorial.h"

namespace {

using engine::storage::KeyValueStore;
using UpgradeType = UpgradeManager::UpgradeType;

constexpr UpgradeType kFreeTypes[] = {UpgradeType::Glide, UpgradeType::Damage, UpgradeType::PassiveIncome};
constexpr int kFewestFlyingCoins = 5;
constexpr int kMostFlyingCoins = 250;
constexpr int kCounterStep = 10;

int Coins() { return DataManager::GetCoins(); }

void ShowFrom(const engine::Ref<UpgradeButton>& button, bool show) {
    if (button) button->gameObject().SetActive(show);
}

engine::Ref<engine::GameObject> PopupOf(const engine::Ref<UpgradeButton>& button) {
    return button ? button->popup : engine::Ref<engine::GameObject>();
}

}  // namespace

UpgradeManager::Settings UpgradeManager::Settings::Load() {
    return Trevant::Common::Utils::LoadDataFile<Settings>("UpgradeShop", DataFile);
}

void UpgradeManager::Apply(const Settings& settings) {
    upgradeInfoManager = settings.upgradeInfoManager;
    coinAnimationDivide = settings.coinAnimationDivide;
    coinAnimationSpeed = settings.coinAnimationSpeed;
}

bool UpgradeManager::IsRunning() {
    const auto& features = FeatureManager::Configuration();
    return features.UpgradeV3() && !features.HybridMeta;
}

void UpgradeManager::Awake() {
    SingletonMB<UpgradeManager>::Awake();
    isStart = false;
    // When the shop is not to run, its canvas is hidden and this component switched off.
    if (IsRunning()) return;
    ChangeActivityOfCanvasGroup(false);
    SetEnabled(false);
}

void UpgradeManager::OnEnable() {
    EventBus::OnMainMenuShow->Add(this, &UpgradeManager::ShowUpgradeCanvas);
    EventBus::OnMainMenuShow->Add(this, &UpgradeManager::OnMainMenuShow);
    EventBus::OnStartButton->Add(this, &UpgradeManager::OnStartButton);
    EventBus::OnSettingPanelEnabled->Add(this, &UpgradeManager::OnSettingPanelChanged);
}

void UpgradeManager::OnDisable() {
    EventBus::OnMainMenuShow->Remove(this, &UpgradeManager::ShowUpgradeCanvas);
    EventBus::OnMainMenuShow->Remove(this, &UpgradeManager::OnMainMenuShow);
    EventBus::OnStartButton->Remove(this, &UpgradeManager::OnStartButton);
    EventBus::OnSettingPanelEnabled->Remove(this, &UpgradeManager::OnSettingPanelChanged);
}

void UpgradeManager::Start() { StartRoutine(StartRoutineOfShop()); }

engine::Routine UpgradeManager::StartRoutineOfShop() {
    co_await engine::WaitForSeconds{1.0f};
    lastMoney = Coins();
    while (true) {
        co_await engine::WaitForSeconds{1.0f};
        if (FeatureManager::Configuration().UpgradeV3()) CheckFlow();
        CheckPopUpRVButtonStatus();
    }
}

void UpgradeManager::Update() {
    const int coins = Coins();
    // Only a difference is tested, so spending raises the event as well as earning.
    if (coins != lastMoney) {
        lastMoney = coins;
        EventBus::OnMoneyEarned->Raise();
    }
    if (isStart) return;
    const int raceNum = DataManager::GetRaceSettings().RaceNum;
    // The buttons arrive one race at a time: at race number 2 glide and damage show while passive
    // income stays hidden.
    ShowFrom(gliderButton, raceNum >= 1);
    ShowFrom(damageButton, raceNum >= 2);
    ShowFrom(passiveIncomeButton, raceNum >= 3);
}

ButtonInfos UpgradeManager::GetButtonInfo(UpgradeType type, int index) const {
    const UpgradePricesListSO& list = upgradeInfoManager.PricesOf(type);
    const UpgradeInfos current = list.GetUpgradeInfosAtIndex(index);
    // The next value comes from the row after. With rows {100, 10} and {150, 12}, level 1 gives
    // 10, 12 and price 100; level 2 gives 12, -1 and price 150, and that -1 is what the buttons
    // read as the maximum.
    return ButtonInfos(index, current.value, list.GetUpgradeInfosAtIndex(index + 1).value, current.price);
}

UpgradeType UpgradeManager::GetCurrentStandartFree() {
    // The first flagged type in list order wins; Null means that no type holds the offer.
    for (UpgradeType type : kFreeTypes)
        if (KeyValueStore::GetInt("StandartFree" + TypeName(type), 0) == 1) return type;
    return UpgradeType::Null;
}

void UpgradeManager::SaveStandartFree(UpgradeType type) {
    // Clearing all the flags first leaves at most one type with the offer.
    for (UpgradeType each : kFreeTypes) KeyValueStore::SetInt("StandartFree" + TypeName(each), 0);
    KeyValueStore::SetInt("StandartFree" + TypeName(type), 1);
}

void UpgradeManager::ChangeActivityOfCanvasGroup(bool state) {
    engine::ui::CanvasGroup* group = upgradeCanvasGroup.get();
    if (!group) return;
    // Input and visibility change together, so that a hidden canvas neither takes touches nor
    // blocks what lies beneath it.
    group->SetInteractable(state);
    group->SetBlocksRaycasts(state);
    group->SetAlpha(state ? 1.0f : 0.0f);
}

void UpgradeManager::ShowUpgradeCanvas() {
    if (DataManager::GetRaceSettings().RaceNum >= 1) ChangeActivityOfCanvasGroup(true);
}

void UpgradeManager::OnStartButton() {
    if (!FeatureManager::Configuration().UpgradeV3()) return;
    ChangeActivityOfCanvasGroup(false);
    isStart = true;
    // These are copies taken at the play button; a purchase writes only the store, so they keep
    // their old values until the next start.
    glideLevel = KeyValueStore::GetInt(TypeName(UpgradeType::Glide), 1);
    damageLevel = KeyValueStore::GetInt(TypeName(UpgradeType::Damage), 1);
    passiveIncomeLevel = KeyValueStore::GetInt(TypeName(UpgradeType::PassiveIncome), 1);
}

void UpgradeManager::OnMainMenuShow() {
    if (!FeatureManager::Configuration().UpgradeV3()) return;
    ChangeActivityOfCanvasGroup(true);
    // From here on Update manages the buttons' visibility again.
    isStart = false;
    UpgradeTutorial::Show(DataManager::GetRaceSettings().RaceNum,
                          {PopupOf(gliderButton), PopupOf(damageButton), PopupOf(passiveIncomeButton)}, tutorialMask);
}

void UpgradeManager::CloseTutorialMask() {
    if (tutorialMask) tutorialMask->SetActive(false);
}

void UpgradeManager::CloseAllPopup() {
    for (const auto* button : {&gliderButton, &damageButton, &passiveIncomeButton})
        if (engine::GameObject* p = PopupOf(*button).get()) p->SetActive(false);
}

void UpgradeManager::CheckFlow() {
    // The null sender means that no button counts as just bought, so an offer goes only to the
    // type already saved.
    for (const auto* button : {&gliderButton, &damageButton, &passiveIncomeButton})
        if (UpgradeButton* b = button->get()) b->FlowLogic(nullptr);
}

void UpgradeManager::CheckPopUpRVButtonStatus() {
    if (!popup || !popup->activeInHierarchy()) return;
    if (popupButton) popupButton->SetActive(KelmorTarvo::IsRewardedVideoAvailable());
}

void UpgradeManager::AnimateCoin(int amount) {
    // This sets how many coins fly, not how many are paid. With a divisor of 10, an amount of 1000
    // sends 100 and an amount of 20 is raised from 2 to 5; a divisor of 0 also gives 5.
    const int flying = std::clamp(coinAnimationDivide != 0 ? amount / coinAnimationDivide : 0, kFewestFlyingCoins,
                                  kMostFlyingCoins);
    // Kept in a member because StartAnimate takes no argument and may run later, from the
    // animator's callback.
    coinAmount = amount;
    if (coinAnimator && coinFrom && coinTo) {
        const engine::Ref<UpgradeManager> self(this);
        coinAnimator->Animate(flying, *coinFrom, *coinTo, [self] {
            if (UpgradeManager* manager = self.get()) manager->StartAnimate();
        });
    } else {
        // Without an animator or one of its end points the payout starts at once, so the coins
        // don't depend on the visuals.
        StartAnimate();
    }
}

void UpgradeManager::StartAnimate() { StartRoutine(CoinAnimationCounter(coinAmount)); }

engine::Routine UpgradeManager::CoinAnimationCounter(int amount) {
    int counter = 0;
    while (counter <= amount) {
        counter += kCounterStep;
        // The balance grows here in small steps, and Update reports the changes to the buttons
        // while the counter runs.
        DataManager::AddCoins(kCounterStep);
        co_await engine::WaitForSeconds{coinAnimationSpeed};
    }
}
