/*
 * Shows one kind's row and sells its levels. The level is never cached: it is read from
 * KeyValueStore each time, and the lock state, next level and maxed-out test all follow from it
 * and the level table. Start applies the table override, subscribes to coin changes and draws the
 * row; each coin change and each upgrade draws it again. Paying with coins and watching a video
 * both end in Upgrade, which stores the new level before it redraws and reports.
 */
#include "powerups/PowerUpWidget.h"

#include <algorithm>

#include "collection/missions/MissionsReportController.h"
#include "core/audio/AudioLibrary.h"
#include "core/currency/CurrencyManager.h"
#include "modes/LeaguesManager.h"
#include "platform/i18n/Localization.h"
#include "platform/runtime/Log.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/system/CultureInfo.h"
#include "platform/system/EnumTable.h"
#include "platform/system/Number.h"
#include "platform/system/Text.h"
#include "powerups/PowerUpViews.h"
#include "powerups/PowerUpsManager.h"
#include "services/AnalyticsController.h"
#include "shop/RVUpgradeIndicatorHelper.h"

using engine::storage::KeyValueStore;
using PowerUpViews::SetText;
using PowerUpViews::Show;
using PowerUpViews::ShowOf;
using Trevant::Features::Missions::MissionsReportParamType;
using Trevant::Features::Missions::MissionsType;
using Trevant::Features::Missions::Reporting::MissionsReportController;

namespace {

constexpr const char* RvPlacement = "powerup_upgrade";

// Without a wallet the balance counts as 0, which still lets a level with price 0 be bought.
int CoinBalance() {
    const CurrencyManager* wallet = CurrencyManager::Instance();
    return wallet ? wallet->GetBalance(CurrencyType::Coins) : 0;
}

// The invariant culture keeps the number format the same in every language, for example 2.5 with a
// point.
std::string Invariant(float value) {
    return engine::system::Number::ToString(value, {}, &engine::system::CultureInfo::Invariant());
}

// Only y is replaced; x keeps its current value.
void SetY(const engine::Ref<engine::ui::RectTransform>& rect, float y) {
    if (engine::ui::RectTransform* live = rect.get()) {
        engine::Vector2 position = live->anchoredPosition();
        position.y = y;
        live->SetAnchoredPosition(position);
    }
}

void Report(MissionsType kind, const std::string& name) {
    MissionsReportController::ReportMission(kind, MissionsReportController::Parameters{
                                                      {MissionsReportParamType::PowerUp_Name, name}});
}

}  // namespace

std::string PowerUpWidget::powerUpStoreKey() const { return PowerUpsManager::GetPlayerPrefPowerUpKey(powerUpType); }

int PowerUpWidget::GetCurrentLevel() const { return KeyValueStore::GetInt(powerUpStoreKey(), 0); }

void PowerUpWidget::SetCurrentLevel(int level) const { KeyValueStore::SetInt(powerUpStoreKey(), level); }

bool PowerUpWidget::IsFirstUpgradeFree() const {
    // An empty table has no first entry and doesn't count as free.
    return !powerUpData.PowerUpLevels.empty() && powerUpData.PowerUpLevels.front().price == 0;
}

bool PowerUpWidget::IsLocked() const {
    // A missing key and a stored 0 both read as level 0, so HasKey is what tells them apart. With
    // a first price of 100, the row is locked while no key exists and unlocked at level 0 once
    // Upgrade has stored 0.
    return GetCurrentLevel() == 0 && !IsFirstUpgradeFree() && !KeyValueStore::HasKey(powerUpStoreKey());
}

float PowerUpWidget::GetCurrentPowerUpValue() const {
    const auto& levels = powerUpData.PowerUpLevels;
    float total = 0.0f;
    // The current level is included: amounts 5, 1 and 2 give 6 at level 1. The size test stops the
    // sum at the table's end when the stored level lies beyond it. A locked kind reads as level 0
    // and so yields entry 0.
    for (int i = 0; i <= GetCurrentLevel() && i < static_cast<int>(levels.size()); ++i)
        total += levels[static_cast<std::size_t>(i)].upgradeAmount;
    return total;
}

bool PowerUpWidget::HasEnoughCoinsToBuyNextUpgrade() const {
    // An empty table has a maximum level of -1 and is caught here as maxed out.
    if (IsMaxedOut()) return false;
    const int next = NextLevel();
    if (next < 0 || next >= static_cast<int>(powerUpData.PowerUpLevels.size())) return false;
    // A balance equal to the price is enough.
    return CoinBalance() >= powerUpData.PowerUpLevels[static_cast<std::size_t>(next)].price;
}

std::string PowerUpWidget::GetPowerUpName() const {
    return std::string(engine::system::Enum<PowerUpType>::NameOf(powerUpType));
}

std::string PowerUpWidget::UnitText() const {
    const bool duck = powerUpType == PowerUpType::RubberDuck;
    const std::string unit = engine::i18n::Localization::GetTranslation(duck ? "DUCK" : "SEC");
    // A blank translation falls back to the English unit, so the number is not left without one.
    if (engine::system::Text::IsNullOrWhiteSpace(unit)) return duck ? "duck" : "sec";
    return engine::system::Text::ToLower(unit);
}

// ---- life ----

void PowerUpWidget::Awake() {
    // The designed heights are taken before any layout is applied. Both layouts compute from them,
    // so repeated refreshes don't add up.
    if (const engine::ui::RectTransform* rect = descriptionTransform.get())
        descriptionTransformAnchoredPositionY = rect->anchoredPosition().y;
    if (const engine::ui::RectTransform* rect = fillBarTransform.get())
        fillBarTransformAnchoredPositionY = rect->anchoredPosition().y;
    if (engine::ui::Button* button = upgradeButton.get()) button->onClick.Add(this, &PowerUpWidget::TryUpgrade);
    if (engine::ui::Button* button = rvUpgradeButton.get()) button->onClick.Add(this, &PowerUpWidget::TryRVUpgrade);
}

void PowerUpWidget::Start() {
    const std::string json = PowerUpsManager::GetPowerUpDataJson(powerUpType);
    // This has to come before the refresh below, which reads the table. An empty text leaves the
    // table as it was.
    if (!json.empty()) powerUpData.ImportFromJson(json, "PowerUpWidget " + GetPowerUpName());
    if (CurrencyManager* wallet = CurrencyManager::Instance()) {
        const engine::Ref<PowerUpWidget> self(this);
        _currency.value = wallet->CurrencyBalanceChanged.Subscribe([self](CurrencyType currency, int, engine::Transform*) {
            // Prices are in coins, so changes to other currencies don't need a redraw.
            if (PowerUpWidget* widget = self.get(); widget && currency == CurrencyType::Coins) widget->RefreshWidget();
        });
    }
    RefreshWidget();
}

// Undoes what Awake and Start registered, using the same object and method pairs for the buttons.
void PowerUpWidget::OnDestroy() {
    _currency.value = {};
    if (engine::ui::Button* button = upgradeButton.get()) button->onClick.Remove(this, &PowerUpWidget::TryUpgrade);
    if (engine::ui::Button* button = rvUpgradeButton.get()) button->onClick.Remove(this, &PowerUpWidget::TryRVUpgrade);
}

// ---- view ----

void PowerUpWidget::RefreshWidget() {
    if (IsMaxedOut()) {
        ShowOf(upgradeButton, false);
        ShowOf(rvUpgradeButton, false);
        SetMaxedOutLayout();
    } else {
        if (IsLocked()) LockWidget();
        else UnlockWidget();
        SetBaseLayout();
    }
    // Both calls work out their own state from the stored level, so they run after either branch.
    RefreshFillBar();
    RefreshUpgradeButton();
}

void PowerUpWidget::LockWidget() {
    Show(lockObject, true);
    ShowOf(fillBarImage, false);
    if (auto* grey = grayscale.get()) grey->Apply(false);
}

void PowerUpWidget::UnlockWidget() {
    Show(lockObject, false);
    ShowOf(fillBarImage, true);
    if (auto* grey = grayscale.get()) grey->Revert();
    Report(MissionsType::Unlock_Powerup, GetPowerUpName());
}

// Undoes the shift that SetMaxedOutLayout applies.
void PowerUpWidget::SetBaseLayout() {
    SetY(descriptionTransform, descriptionTransformAnchoredPositionY);
    SetY(fillBarTransform, fillBarTransformAnchoredPositionY);
}

// With the default offset of 60, a height of -100 becomes -160, and it is still -160 after another
// refresh because the recorded height is never changed.
void PowerUpWidget::SetMaxedOutLayout() {
    SetY(descriptionTransform, descriptionTransformAnchoredPositionY - maxedOutOffsetY);
    SetY(fillBarTransform, fillBarTransformAnchoredPositionY - maxedOutOffsetY);
}

void PowerUpWidget::RefreshFillBar() {
    const bool locked = IsLocked();
    ShowOf(fillBarTransform, !locked);
    if (locked) return;
    SetText(fillBarText, Invariant(TotalAmountForCurrentLevel()) + " " + UnitText());
    const int entries = static_cast<int>(powerUpData.PowerUpLevels.size());
    if (engine::ui::Image* fill = fillBarImage.get(); fill && entries > 0)
        fill->SetFillAmount(static_cast<float>(GetCurrentLevel() + 1) / static_cast<float>(entries));
}

void PowerUpWidget::RefreshUpgradeButton() {
    if (IsMaxedOut()) {
        ShowOf(upgradeButton, false);
        ShowOf(rvUpgradeButton, false);
        Show(canBuyWithCoinNotificationObject, false);
        return;
    }
    // Coins take precedence: the video button is shown only when the next level can't be paid for,
    // so the two buttons never show together.
    const bool coins = HasEnoughCoinsToBuyNextUpgrade();
    const bool indicator = RVUpgradeIndicatorHelper::IsAvailable();
    ShowOf(upgradeButton, coins);
    ShowOf(rvUpgradeButton, !coins);
    Show(canBuyWithCoinNotificationObject, coins || indicator);
    SetButtonUpgradeTexts(NextLevel());
    // Raised at each refresh that finds an upgrade on offer, not just the first, so handlers must
    // accept repeats.
    if (coins || indicator) UpgradeCanBeBought.Raise();
}

void PowerUpWidget::SetButtonUpgradeTexts(int level) {
    const auto& levels = powerUpData.PowerUpLevels;
    // An index outside the table leaves the texts as they are.
    if (level < 0 || level >= static_cast<int>(levels.size())) return;
    const ElementLevelValues& entry = levels[static_cast<std::size_t>(level)];
    const std::string effect = "+" + Invariant(entry.upgradeAmount) + " " + UnitText();
    // For a locked kind only the coin button's text changes to the unlock word; the video button
    // still shows the effect.
    if (IsLocked()) {
        const std::string unlock = engine::i18n::Localization::GetTranslation("UNLOCK");
        SetText(effectText, engine::system::Text::IsNullOrWhiteSpace(unlock) ? "UNLOCK" : unlock);
    } else {
        SetText(effectText, effect);
    }
    SetText(rvEffectText, effect);
    SetText(priceText, std::to_string(entry.price));
}

// Both buttons stop or start reacting to taps, but the grey look is applied through the coin
// button's reference only.
void PowerUpWidget::SetButtonActive(bool value) {
    if (auto* button = upgradeButton.get()) button->SetInteractable(value);
    if (auto* button = rvUpgradeButton.get()) button->SetInteractable(value);
    if (auto* grey = upgradeButtonGrayscale.get()) {
        if (value) grey->Revert();
        else grey->Apply(false);
    }
}

void PowerUpWidget::SetNewBadgeActive(bool value) { Show(newBadgeObject, value); }

// ---- buying ----

void PowerUpWidget::TryUpgrade() {
    // Checked again at the tap. The affordability test also proves that NextLevel lies inside the
    // table, which the price lookup below relies on.
    if (IsMaxedOut() || !HasEnoughCoinsToBuyNextUpgrade()) return;
    // The price is taken before Upgrade, because storing the new level moves NextLevel on to the
    // following entry.
    if (CurrencyManager* wallet = CurrencyManager::Instance())
        wallet->RemoveBalance(CurrencyType::Coins,
                              powerUpData.PowerUpLevels[static_cast<std::size_t>(NextLevel())].price,
                              Tracking::TransactionPlacement::powerup_upgrade);
    Upgrade();
}

void PowerUpWidget::TryRVUpgrade() {
    if (IsMaxedOut()) return;
    // The result may arrive after the row is gone, so the callback holds a Ref and not a plain
    // pointer.
    const engine::Ref<PowerUpWidget> self(this);
    auto watched = [self](bool success) {
        if (PowerUpWidget* widget = self.get()) widget->OnRvWatched(success);
    };
    engine::ui::Button* button = rvUpgradeButton.get();
    PowerUpViews::ShowRewarded(watched, RvPlacement,
                               button ? button->gameObject().GetComponent<engine::ui::RectTransform>() : nullptr,
                               "PowerUpWidget");
}

// An unsuccessful video leaves the stored level and the row unchanged.
void PowerUpWidget::OnRvWatched(bool success) {
    if (success) Upgrade();
}

void PowerUpWidget::Upgrade() {
    // Worked out before the store is written, since writing ends the locked state. A locked kind
    // gets level 0, which creates the key and unlocks it; a kind at level 2 gets 3.
    const int level = IsLocked() ? 0 : GetCurrentLevel() + 1;
    SetCurrentLevel(level);
    // Must follow the store write, as the redraw reads the level back from there.
    RefreshWidget();
    if (engine::render::ParticleSystem* burst = upgradeParticleSystem.get()) {
        // The object is activated before Play in case it was inactive in the scene.
        burst->gameObject().SetActive(true);
        burst->Play();
    }
    // Raised after the level is stored, so handlers that read it see the new one.
    UpgradeBought.Raise();
    AnalyticsController::PowerUpUpgradeBought(GetPowerUpName(), level, PowerUpsManager::AnalyticsRaceIndex());
    Report(MissionsType::Upgrade_Powerup, GetPowerUpName());
    if (const AudioLibrary* audio = AudioLibrary::Instance()) audio->PlaySFX(SFXAudioType::upgrade);
    engine::ui::Button* coinButton = upgradeButton.get();
    Trevant::Features::Leagues::LeaguesManager::GrantXp(&Trevant::Features::Leagues::LeaguesXpRewardDefinition::UpgradePowerup,
                                                        Tracking::TransactionPlacement::powerup_upgrade,
                                                        coinButton ? &coinButton->transform() : nullptr);
}
