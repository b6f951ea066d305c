/*
 * Drives one shop button from the stored level, the coin balance and the free-offer flags.
 * FlowLogic is the hub: start-up, balance changes, the main menu and purchases lead to it, and it
 * picks the offer state before SetUI refreshes the labels. A click enters Upgrade, which reaches
 * UpgradeSucces directly, after payment or through the video callback. That stores the new level
 * and raises OnUpgradeSucces, so the listening buttons run FlowLogic again. The level is not
 * cached here but read from the key-value store whenever it is needed.
 */
#include "upgrades/UpgradeButton.h"

#include <charconv>
#include <cmath>

#include "core/EventBus.h"
#include "core/audio/SoundEffect.h"
#include "core/data/DataManager.h"
#include "core/haptic/HapticEvent.h"
#include "core/kit/KelmorTarvo.h"
#include "platform/runtime/Transform.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "race/GameManager.h"
#include "shop/AdsController.h"
#include "upgrades/UpgradePolishEvent.h"

namespace {

using engine::storage::KeyValueStore;
using UpgradeType = UpgradeManager::UpgradeType;

int Coins() { return DataManager::GetCoins(); }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetText(const engine::Ref<engine::ui::TextLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// The whole number a stat label holds; a label without one starts its tween from 0.
int NumberIn(const engine::ui::TextLabel& label) {
    const std::string& text = label.text();
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check rejects a partial match: "12m" parses as 12 yet counts as 0, just like "-".
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

const char* UnitOf(UpgradeType type) {
    switch (type) {
        case UpgradeType::Glide: return "Meters";
        case UpgradeType::Damage: return "Damage";
        case UpgradeType::PassiveIncome: return "Coin/Damage";
        default: return nullptr;
    }
}

}  // namespace

// The key contains the object's name, so two buttons with the same name share a count, and a
// renamed object starts again from 0.
int UpgradeButton::TotalUpgrades() const { return KeyValueStore::GetInt(TOTAL_UPGRADE_KEY + gameObject().name(), 0); }

void UpgradeButton::TotalUpgrades(int value) const { KeyValueStore::SetInt(TOTAL_UPGRADE_KEY + gameObject().name(), value); }

// An absent key reads as level 1, which is the first row of the price list.
int UpgradeButton::Level() const { return KeyValueStore::GetInt(UpgradeManager::TypeName(upgradeType), 1); }

ButtonInfos UpgradeButton::Info() const {
    const UpgradeManager* manager = UpgradeManager::Instance();
    // Without a manager the -1 values send FlowLogic down its maximum branch.
    return manager ? manager->GetButtonInfo(upgradeType, Level()) : ButtonInfos(Level(), -1, -1, -1);
}

void UpgradeButton::OnEnable() {
    EventBus::OnUpgradeSucces->Add(this, &UpgradeButton::FlowLogic);
    EventBus::OnDisableStandartFreeButton->Add(this, &UpgradeButton::DisableStandartFreeButtons);
    EventBus::OnMoneyEarned->Add(this, &UpgradeButton::CheckFlow);
    EventBus::OnMainMenuShow->Add(this, &UpgradeButton::CheckFlow);
    const engine::Ref<UpgradeButton> self(this);
    rewardedToken.value = KelmorTarvo::SubscribeOnRewardedVideoLoaded([self](bool hasRV) {
        // The callback goes through a Ref and does nothing when that yields null.
        if (UpgradeButton* b = self.get()) b->CheckRV(hasRV);
    });
    listensToKit = true;
}

void UpgradeButton::OnDisable() {
    EventBus::OnUpgradeSucces->Remove(this, &UpgradeButton::FlowLogic);
    EventBus::OnDisableStandartFreeButton->Remove(this, &UpgradeButton::DisableStandartFreeButtons);
    EventBus::OnMoneyEarned->Remove(this, &UpgradeButton::CheckFlow);
    EventBus::OnMainMenuShow->Remove(this, &UpgradeButton::CheckFlow);
    // The flag ties the release to a token that was really obtained, and clearing it keeps a
    // second disable from releasing the token again.
    if (listensToKit) KelmorTarvo::UnSubscribeOnRewardedVideoLoaded(rewardedToken.value);
    listensToKit = false;
}

void UpgradeButton::Start() { StartRoutine(StartRoutineOfButton()); }

engine::Routine UpgradeButton::StartRoutineOfButton() {
    co_await engine::WaitForSeconds{0.1f};
    FlowLogic(nullptr);
}

void UpgradeButton::SetInteractable(bool value) {
    if (button) button->SetInteractable(value);
}

void UpgradeButton::FlowLogic(UpgradeButton* upgradeButtonSender) {
    SetInteractable(true);
    const ButtonInfos info = Info();
    // The order of the tests decides the offer. The last row counts as the maximum unless its
    // price is 0, which goes to golden free. When the coins fall short, the button that was just
    // bought from takes the standard offer, even from another type; otherwise the type saved
    // earlier keeps it. So with 50 coins and a price of 80, a button turns free after its own
    // purchase, but after another button's purchase only if its type is the saved one.
    if (info.afterInfo == -1 && info.price != 0) {
        // Its status check shows the maximum.
        DisableAllFree();
    } else if (info.price == 0) {
        SetGoldenFree();
    } else if (Coins() >= info.price) {
        DisableAllFree();
    } else if (upgradeButtonSender == this) {
        SetStandartFree();
    } else if (UpgradeManager::GetCurrentStandartFree() == upgradeType) {
        SetStandartFree();
    } else {
        DisableStandartFreeButtons();
    }
    SetUI(info);
}

void UpgradeButton::CheckButtonStatus() {
    const ButtonInfos info = Info();
    SetText(levelText, "LVL" + std::to_string(Level()));
    SetText(priceText, std::to_string(info.price));
    if (info.afterInfo == -1) {
        SetButtonMax(info.currentInfo);
        // SetButtonMax has switched the button off; going on to the affordability check could
        // switch it on again, as the last row still has a price.
        return;
    }
    const bool affordable = Coins() >= info.price;
    SetInteractable(affordable);
    SetActive(greenArrow, affordable);
}

void UpgradeButton::DisableFree(const engine::Ref<engine::GameObject>& badge) {
    // The arrow goes on first because CheckButtonStatus has the last word and hides it again when
    // the price is out of reach or the level is the maximum.
    SetActive(greenArrow, true);
    SetActive(badge, false);
    isFreeButton = false;
    CheckButtonStatus();
}

void UpgradeButton::DisableStandartFreeButtons() { DisableFree(standartFree); }

void UpgradeButton::DisableAllFree() {
    SetActive(goldenFree, false);
    SetActive(trueFree, false);
    DisableFree(standartFree);
}

void UpgradeButton::SetFree(const engine::Ref<engine::GameObject>& badge) {
    SetActive(greenArrow, true);
    isFreeButton = true;
    SetText(priceText, "FREE");
    // Badges are told apart by address, so `badge` must refer to one of these three members; a
    // copy would match none and leave all three hidden.
    for (const auto* each : {&standartFree, &goldenFree, &trueFree}) SetActive(*each, each == &badge);
    // A free upgrade is paid with a video, so the button waits for one; CheckRV updates this when
    // the kit reports a change.
    SetInteractable(KelmorTarvo::IsRewardedVideoAvailable());
}

void UpgradeButton::SetStandartFree() {
    // Raised before SetFree because this button listens too: the other way round it would hide its
    // own badge and clear isFreeButton again. The handler doesn't call FlowLogic, so the event
    // cannot loop.
    EventBus::OnDisableStandartFreeButton->Raise();
    UpgradeManager::SaveStandartFree(upgradeType);
    SetFree(standartFree);
}

void UpgradeButton::SetGoldenFree() {
    KeyValueStore::SetInt("GoldenFree" + UpgradeManager::TypeName(upgradeType), 1);
    SetFree(goldenFree);
}

void UpgradeButton::SetUI(const ButtonInfos& info) {
    SetText(priceText, std::to_string(info.price));
    SetText(levelText, "LVL" + std::to_string(info.level));
    TweenNumber(currentInfoTween.value, currentInfoText, info.currentInfo, &UpgradeButton::AnimatedNumberCallBack);
    if (info.afterInfo == -1) {
        // A tween still running would write its next number over the dash.
        afterInfoTween.value.Kill();
        SetText(afterInfoText, "-");
        SetButtonMax(info.currentInfo);
    } else {
        TweenNumber(afterInfoTween.value, afterInfoText, info.afterInfo, &UpgradeButton::AnimatedNumberCallBack2);
    }
}

void UpgradeButton::TweenNumber(engine::tween::Tween& running, const engine::Ref<engine::ui::TextLabel>& label, int to,
                                void (UpgradeButton::*write)(int)) {
    running.Kill();
    if (!label) return;
    const engine::Ref<UpgradeButton> self(this);
    // The tween starts from the number on the label, so an interrupted one carries on from where
    // it stood: cut off at 12 on its way to 20, it runs from 12 to the new target. The write
    // callback rounds to the nearest whole number, which keeps the label readable by NumberIn.
    running = engine::tween::Virtual<float>(static_cast<float>(NumberIn(*label)), static_cast<float>(to), StatTweenSeconds,
                                  [self, write](const float& value) {
                                      if (UpgradeButton* b = self.get()) (b->*write)(static_cast<int>(std::lround(value)));
                                  });
}

void UpgradeButton::AnimatedNumberCallBack(int value) { SetText(currentInfoText, std::to_string(value)); }
void UpgradeButton::AnimatedNumberCallBack2(int value) { SetText(afterInfoText, std::to_string(value)); }

// At the maximum this runs twice in one FlowLogic pass, from CheckButtonStatus and from SetUI, so
// its steps must stay repeatable: they set states and texts and toggle nothing.
void UpgradeButton::SetButtonMax(int value) {
    SetActive(statsBKG, false);
    SetActive(statsBKGMax, true);
    if (engine::GameObject* max = statsBKGMax.get()) {
        engine::Transform& panel = max->transform();
        if (panel.childCount() > 1)
            if (auto* label = panel.GetChild(1)->gameObject().GetComponent<engine::ui::TextLabel>())
                label->SetText(std::to_string(value));
        if (const char* unit = UnitOf(upgradeType); unit && panel.childCount() > 0)
            if (auto* label = panel.GetChild(0)->gameObject().GetComponent<engine::ui::TextLabel>()) label->SetText(unit);
    }
    if (engine::ui::Button* b = button.get()) {
        b->SetInteractable(false);
        if (auto* image = b->gameObject().GetComponent<engine::ui::Image>()) image->SetEnabled(false);
        if (b->transform().childCount() > 0) b->transform().GetChild(0)->gameObject().SetActive(false);
    }
    if (priceText) priceText->gameObject().SetActive(false);
    SetActive(greenArrow, false);
    SetActive(maxImage, true);
}

void UpgradeButton::ApplyButtonHaptic() {
    if (const GameManager* game = GameManager::Instance()) game->ApplyHaptic(Haptic::HapticEvent::ButtonUI);
}

void UpgradeButton::Upgrade() {
    const int total = TotalUpgrades();
    const UpgradeType standardFree = UpgradeManager::GetCurrentStandartFree();
    const int golden = KeyValueStore::GetInt("GoldenFree" + UpgradeManager::TypeName(upgradeType), 0);
    // The first click on this object upgrades without touching the coins, whatever the price.
    if (total <= 0) {
        UpgradeSucces();
        ApplyButtonHaptic();
    } else if (isFreeButton && (standardFree == upgradeType || golden == 1)) {
        // This path takes no coins, and the level rises only when VideoCallback reports success.
        // Without an ads controller the click upgrades nothing.
        if (AdsController* ads = AdsController::Instance()) {
            const engine::Ref<UpgradeButton> self(this);
            ads->ShowRewarded(
                [self](bool success) {
                    if (UpgradeButton* b = self.get()) b->VideoCallback(success);
                },
                RewardedPlacement);
        }
    } else {
        ApplyButtonHaptic();
        // The price is read before the level rises and the coins are taken before UpgradeSucces,
        // because its event makes the buttons compare the balance with the next price at once.
        const int price = Info().price;
        if (Coins() >= price) {
            DataManager::AddCoins(-price);
            UpgradeSucces();
        }
    }
    // This counts clicks, not purchases, so it rises by one on each path; past the first click the
    // free branch above is closed for good.
    TotalUpgrades(total + 1);
}

void UpgradeButton::UpgradeSucces() {
    if (SoundEffect* sound = SoundEffect::Instance()) sound->PlayUpgrade();
    UpgradeManager* manager = UpgradeManager::Instance();
    if (manager) manager->CloseTutorialMask();
    SetActive(popup, false);
    const std::string name = UpgradeManager::TypeName(upgradeType);
    const int level = Level() + 1;
    // The level must be stored before the events below, since their FlowLogic handlers read it
    // back from the store.
    KeyValueStore::SetInt(name, level);
    switch (upgradeType) {
        case UpgradeType::Glide: UpgradePolishEvent::OnGlideUpgrade->Raise(); break;
        case UpgradeType::Damage: UpgradePolishEvent::OnDamageUpgrade->Raise(); break;
        case UpgradeType::PassiveIncome: UpgradePolishEvent::OnPassiveIncomeUpgrade->Raise(); break;
        default: break;
    }
    KelmorTarvo::Properties properties;
    properties[name] = level;
    KelmorTarvo::TrackCustomEvent(name + "UpgradeLevel", properties);
    // Passing this button as sender lets FlowLogic tell the buyer from the others.
    EventBus::OnUpgradeSucces->Raise(this);
    if (manager) manager->CloseAllPopup();
}

void UpgradeButton::VideoCallback(bool success) {
    if (success) UpgradeSucces();
}

void UpgradeButton::CheckRV(bool hasRV) { SetInteractable(hasRV); }
