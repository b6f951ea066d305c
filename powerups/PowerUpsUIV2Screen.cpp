/*
 * Builds one tile per configured power-up and runs the purchase of a random upgrade, from the tap
 * on the button to the closing toaster. A tap goes through TryUpgrade, which takes currency or
 * shows a video, and then Upgrade locks the screen and starts SelectionRoutine. The routine lights
 * tiles in turn and calls the manager, whose event comes back to OnPowerUpUpgrade and starts a
 * timed celebration. OnUpgradeToasterAnimationDone ends the run, so each path that sets _upgrading
 * has to reach it. Toasters count as playing while their object is active, and handlers rely on
 * that test.
 */
#include "powerups/PowerUpsUIV2Screen.h"

#include "core/currency/CurrencyHUD.h"
#include "core/currency/CurrencyManager.h"
#include "core/EventBus.h"
#include "modes/LeaguesManager.h"
#include "platform/i18n/Localization.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/system/CultureInfo.h"
#include "platform/system/Number.h"
#include "platform/system/Text.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "powerups/PowerUpViews.h"
#include "powerups/PowerUpsManager.h"
#include "powerups/records/PowerUpsRemoteConfiguration.h"
#include "ui/UIManager.h"
#include "ui/UiBuilding.h"
#include "ui/navigation/NavigationBar.h"

using Trevant::Features::ShopCurrency::CurrencyHUD;
using Trevant::UISystem::Navigation::NavigationBar;
using PowerUpViews::IsShown;
using PowerUpViews::Show;
using PowerUpViews::ShowOf;
using Selection = PowerUpUIV2Widget::SelectionState;

namespace {

constexpr const char* RvPlacement = "powerup_v2_upgrade";

// A translation made of spaces counts as missing too, so the label does not come out blank.
std::string TranslationOr(const char* term, const char* fallback) {
    const std::string text = engine::i18n::Localization::GetTranslation(term);
    return engine::system::Text::IsNullOrWhiteSpace(text) ? std::string(fallback) : text;
}
// Puts a toaster or the burst under `parent` at its origin.
void MoveUnder(engine::ui::RectTransform& rect, engine::Transform& parent) {
    rect.transform().SetParent(&parent, false);
    // PlayToaster rises from the current position, so without this reset a toaster would start 40
    // units higher on each play.
    rect.SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
}


// The token that translated descriptions carry where the number belongs.
constexpr std::string_view Placeholder = "{[x]}";

// Translation key and the English words that go before the value; both are null for a type without
// a description.
struct Description {
    const char* term;
    const char* before;
};

Description DescriptionOf(PowerUpType type) {
    switch (type) {
        case PowerUpType::Freeze: return {"POWERUP_FREEZE_DESCRIPTION", "Freeze opponents for "};
        case PowerUpType::RubberDuck: return {"POWERUP_DUCK_DESCRIPTION", "Launch"};
        case PowerUpType::Shock: return {"POWERUP_SHOCK_DESCRIPTION", "Shock opponents for "};
        case PowerUpType::Giant: return {"POWERUP_GIANT_DESCRIPTION", "Become a giant for "};
        case PowerUpType::Ghost: return {"POWERUP_GHOST_DESCRIPTION", "Become a ghost for "};
        case PowerUpType::Magnet: return {"POWERUP_MAGNET_DESCRIPTION", "Attract all coins for "};
        case PowerUpType::Wave: return {"POWERUP_WAVE_DESCRIPTION", "Ride a wave for "};
        case PowerUpType::Shark: return {"POWERUP_SHARK_DESCRIPTION", "Ride a shark for "};
        default: return {nullptr, nullptr};
    }
}

// Four kinds read their number from a getter of their own, the rest from the total effect at the
// current level. The duck amount goes through std::to_string, the others through the engine's
// number formatting.
std::string ValueText(const PowerUpsManager& manager, PowerUpType type) {
    switch (type) {
        case PowerUpType::Freeze: return engine::system::Number::ToString(manager.GetFreezeTime());
        case PowerUpType::RubberDuck: return std::to_string(manager.GetRubberDuckAmount());
        case PowerUpType::Shock: return engine::system::Number::ToString(manager.GetElectricAmount());
        case PowerUpType::Giant: return engine::system::Number::ToString(manager.GetGiantTime());
        default: return engine::system::Number::ToString(manager.GetPowerUpCurrentLevelTotalEffect(type));
    }
}

}  // namespace

std::string PowerUpsUIV2Screen::GetPlaceholderReplaced(std::string_view input, std::string_view placeholder,
                                                       std::string_view replacement) {
    std::string out(input);
    // An empty placeholder would match at every position, and the loop below could run without
    // end.
    if (placeholder.empty()) return out;
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // placeholder is not expanded again. With "for {[x]}s" and "3" the match at 4 is replaced, the
    // search goes on at 5, and the result is "for 3s".
    for (std::size_t at = out.find(placeholder); at != std::string::npos;
         at = out.find(placeholder, at + replacement.size()))
        out.replace(at, placeholder.size(), replacement);
    return out;
}

std::string PowerUpsUIV2Screen::GetUpgradeToasterLocalizedText(PowerUpType type) {
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    // Without a manager the toaster reads as an added effect of zero.
    const float added = manager ? manager->GetPowerUpCurrentLevelAddedEffect(type) : 0.0f;
    // The invariant culture keeps the decimal separator the same in every language.
    const std::string effect =
        engine::system::Number::ToString(added, {}, &engine::system::CultureInfo::Invariant());
    const std::string unit = PowerUpsManager::GetUpgradeUnitText(type);
    return "+" + effect + (type == PowerUpType::RubberDuck ? " " : "") + unit;
}

std::string PowerUpsUIV2Screen::GetPowerUpDescriptionText(PowerUpType type) {
    const Description description = DescriptionOf(type);
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    // Types without a description, and calls made before the manager exists, give an empty string.
    if (!description.term || !manager) return {};
    const std::string value = ValueText(*manager, type);
    const std::string text = GetPlaceholderReplaced(engine::i18n::Localization::GetTranslation(description.term),
                                                    Placeholder, value);
    // A blank translation stays blank after the replacement, so testing here is enough to choose
    // the English text. Freeze with a value of 3 then gives "Freeze opponents for 3s", and the
    // duck with 2 gives "Launch 2 ducks".
    if (!engine::system::Text::IsNullOrWhiteSpace(text)) return text;
    // The duck's opening word has no trailing space, unlike the other entries, so the space is
    // added here.
    if (type == PowerUpType::RubberDuck) return std::string(description.before) + " " + value + " ducks";
    return description.before + value + "s";
}

// ---- life ----

void PowerUpsUIV2Screen::Awake() {
    UIScreen::Awake();
    const auto rectOf = [](const auto& component) -> engine::ui::RectTransform* {
        const auto* live = component.get();
        return live ? live->template GetComponent<engine::ui::RectTransform>() : nullptr;
    };
    // Taken before Start may point upgradeButton at the video button, so
    // upgradeButtonRectTransform keeps the rect of the button assigned first.
    upgradeButtonRectTransform = rectOf(upgradeButton);
    upgradeFXRectTransform = rectOf(upgradeFXParticleSystem);
    cantBuyToasterRectTransform = rectOf(cantBuyToasterCanvasGroup);
    upgradeToasterRectTransform = rectOf(upgradeToasterCanvasGroup);
    descriptionToasterRectTransform = rectOf(descriptionToasterCanvasGroup);
    // Both buttons share one handler, and TryUpgrade sorts out how to pay. Wiring them here
    // matters: once Start has made both Refs the same button, it would receive the handler twice.
    if (engine::ui::Button* button = upgradeButton.get())
        button->onClick.Add(this, &PowerUpsUIV2Screen::OnUpgradeButtonClicked);
    if (engine::ui::Button* button = rvUpgradeButton.get())
        button->onClick.Add(this, &PowerUpsUIV2Screen::OnUpgradeButtonClicked);
}

void PowerUpsUIV2Screen::Start() {
    UIScreen::Start();
    // Outside the second system the screen gets no tiles and no subscriptions.
    if (!PowerUpsManager::IsV2()) return;
    PowerUpsManager* manager = PowerUpsManager::Instance();
    // The callbacks below hold this Ref and ask it again on each call, so one that fires after the
    // screen is gone does nothing.
    const engine::Ref<PowerUpsUIV2Screen> self(this);
    if (manager && widgetTemplate) {
        // Without a parent of their own, the tiles go directly under the screen.
        engine::Transform* parent = widgetsParent ? widgetsParent.get() : &transform();
        // Tiles follow the order of the configuration. The roulette picks them by index, while an
        // upgrade finds its tile by type.
        for (const PowerUpSettings& settings : manager->powerUpsV2Configuration.powerUpSettings) {
            PowerUpUIV2Widget* tile = engine::Object::Instantiate(*widgetTemplate, parent);
            if (!tile) continue;
            tile->gameObject().SetActive(true);
            tile->Initialize(settings.type, Trevant::UISystem::Building::NamedSprite(settings.iconSprite),
                             [self](PowerUpUIV2Widget* tapped) {
                                 if (PowerUpsUIV2Screen* live = self.get()) live->SetDescriptionToasterActive(tapped);
                             });
            widgets.emplace_back(tile);
        }
    }
    // The record's currency first, so the first refresh already shows the right button.
    const PowerUpsRemoteConfiguration& config = PowerUpsManager::Config();
    // Later lines win: video beats coins, and coins beat gems. With both BuyWithCoins and
    // BuyWithRV set, the result is RV.
    currencyTypeToBuyWith = CurrencyType::Gems;
    if (config.BuyWithCoins) currencyTypeToBuyWith = CurrencyType::Coins;
    if (config.BuyWithRV) currencyTypeToBuyWith = CurrencyType::RV;
    if (currencyTypeToBuyWith == CurrencyType::RV) {
        ShowOf(upgradeButton, false);
        ShowOf(rvUpgradeButton, true);
        // From here on both Refs name the video button, so code that handles upgradeButton works
        // in this mode as well.
        upgradeButton = rvUpgradeButton;
    } else {
        ShowOf(upgradeButton, true);
        ShowOf(rvUpgradeButton, false);
        // Only the paid modes listen to the wallet, because the video button does not depend on a
        // balance.
        if (CurrencyManager* wallet = CurrencyManager::Instance())
            _subscriptions.value.push_back(wallet->CurrencyBalanceChanged.Subscribe(
                [self](CurrencyType type, int amount, engine::Transform* origin) {
                    if (PowerUpsUIV2Screen* live = self.get()) live->OnCurrencyBalanceChanged(type, amount, origin);
                }));
    }
    RefreshUpgradeButtonAndNotifications();
    UpdateUnlockedState();

    auto& subscriptions = _subscriptions.value;
    if (manager) {
        subscriptions.push_back(manager->PowerUpV2Upgrade.Subscribe([self](PowerUpType type) {
            if (PowerUpsUIV2Screen* live = self.get()) live->OnPowerUpUpgrade(type);
        }));
        subscriptions.push_back(manager->AllPowerUpsV2Reset.Subscribe([self] {
            if (PowerUpsUIV2Screen* live = self.get()) live->RefreshUpgradeButtonAndNotifications();
        }));
    }
    if (Trevant::UISystem::UIManager* ui = Trevant::UISystem::UIManager::Instance()) {
        subscriptions.push_back(ui->OnScreenOpened.Subscribe([self](Trevant::UISystem::UIScreen* screen) {
            if (PowerUpsUIV2Screen* live = self.get()) live->OnScreenOpened(screen);
        }));
        subscriptions.push_back(ui->OnScreenClosed.Subscribe([self](Trevant::UISystem::UIScreen* screen) {
            if (PowerUpsUIV2Screen* live = self.get()) live->OnScreenClosed(screen);
        }));
    }
    // A new level number can change whether power-ups are available, so the handler updates the
    // lock on the navigation tab.
    subscriptions.push_back(EventBus::OnLevelNumberChanged->Subscribe([self](int level) {
        if (PowerUpsUIV2Screen* live = self.get()) live->OnGameCompleted(level);
    }));
    // The screen listens to its own event so that a toaster that ran out and one cut short by a
    // closing screen end the upgrade the same way.
    subscriptions.push_back(upgradeToasterAnimationDone.Subscribe([self] {
        if (PowerUpsUIV2Screen* live = self.get()) live->OnUpgradeToasterAnimationDone();
    }));
}

// ---- button and dots ----

void PowerUpsUIV2Screen::SetNavigationDot(bool value) {
    if (NavigationBar* bar = NavigationBar::Instance()) bar->SetNotificationActive<PowerUpsUIV2Screen>(value);
}

void PowerUpsUIV2Screen::UpdateUnlockedState() {
    if (NavigationBar* bar = NavigationBar::Instance())
        bar->SetUnlockedState<PowerUpsUIV2Screen>(PowerUpsManager::IsAvailable() && PowerUpsManager::IsActive());
}

// Brings price, buttons, shine and notification dots in line with the manager's state. The steps
// run in order: price, all maxed out, return of a shrunk button, then affordability; an early
// return leaves out the rest.
void PowerUpsUIV2Screen::RefreshUpgradeButtonAndNotifications() {
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    if (!manager) return;
    if (currencyTypeToBuyWith == CurrencyType::Gems || currencyTypeToBuyWith == CurrencyType::Coins) {
        const bool gems = currencyTypeToBuyWith == CurrencyType::Gems;
        Show(upgradeButtonGemsIconObject, gems);
        Show(upgradeButtonCoinsIconObject, !gems);
        if (engine::ui::TextLabel* cost = upgradeButtonCostText.get())
            cost->SetText(std::to_string(gems ? manager->GetPowerUpV2UpgradeCostGems()
                                              : manager->GetPowerUpV2UpgradeCostCoins()));
    }
    // Nothing is left to buy. Returning before the next step also keeps a button hidden that the
    // last upgrade shrank away.
    if (manager->AreAllPowerUpsV2MaxedOut()) {
        ShowOf(upgradeButton, false);
        ShowOf(rvUpgradeButton, false);
        return;
    }
    // SetUpgradeButtonInactive left this button inactive at scale zero, so it has to be activated
    // and grown back. A button that is still active is skipped, so ordinary refreshes do not
    // replay the animation.
    if (engine::ui::Button* last = lastActiveUpgradeButton.get(); last && !last->gameObject().activeSelf()) {
        last->gameObject().SetActive(true);
        last->transform().SetLocalScale(engine::Vector3(0.0f));
        engine::tween::Scale(last->transform(), 1.0f, 0.2f).SetEase(engine::tween::Ease::OutSine);
    }
    if (currencyTypeToBuyWith != CurrencyType::RV) {
        engine::ui::Image* image = upgradeButton ? upgradeButton->GetComponent<engine::ui::Image>() : nullptr;
        if (!manager->HasEnoughCurrencyToBuyUpgrade()) {
            // With this option a short balance swaps in the video button instead of greying out
            // the paid one.
            if (PowerUpsManager::Config().SwitchToRVWhenNotEnoughCurrency) {
                ShowOf(rvUpgradeButton, true);
                ShowOf(upgradeButton, false);
                return;
            }
            // The button is greyed but not hidden; a tap on it leads through TryUpgrade to the
            // "not enough" toaster.
            if (auto* grey = upgradeButtonGrayscale.get()) grey->Apply(true);
            if (image) image->SetMaterial(grayscaleMaterial);
            if (auto* shine = upgradeButtonShine.get()) shine->Stop();
            Show(upgradeNotificationObject, false);
            SetNavigationDot(false);
            return;
        }
        // Undoes what an earlier refresh did while the balance was short, whether that was the
        // swap to the video button or the grey look.
        ShowOf(rvUpgradeButton, false);
        ShowOf(upgradeButton, true);
        if (auto* grey = upgradeButtonGrayscale.get()) grey->Revert();
        if (image) image->SetMaterial(nullptr);
    }
    // Reached when the upgrade is affordable, and in video mode without any balance check.
    if (auto* shine = upgradeButtonShine.get()) shine->Play();
    Show(upgradeNotificationObject, true);
    SetNavigationDot(true);
}

// ---- buying ----

void PowerUpsUIV2Screen::OnUpgradeButtonClicked() {
    // A second tap while the button shrinks away must not pay twice.
    if (_upgrading) return;
    // These values stand in video mode, where TryUpgrade does not read them.
    CurrencyType type = CurrencyType::None;
    int cost = 0;
    GetTypeAndUpgradeCost(type, cost);
    TryUpgrade(type, cost);
}

void PowerUpsUIV2Screen::GetTypeAndUpgradeCost(CurrencyType& type, int& upgradeCost) const {
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    // Both outputs are written before the manager is tested, so the caller gets defined values on
    // every path.
    type = CurrencyType::None;
    upgradeCost = 0;
    if (!manager) return;
    if (currencyTypeToBuyWith == CurrencyType::Gems) {
        type = CurrencyType::Gems;
        upgradeCost = manager->GetPowerUpV2UpgradeCostGems();
    } else if (currencyTypeToBuyWith == CurrencyType::Coins) {
        type = CurrencyType::Coins;
        upgradeCost = manager->GetPowerUpV2UpgradeCostCoins();
    }
}

// Ends in one of three ways: currency is taken and the upgrade starts, the "not enough" toaster
// appears, or a video is offered.
void PowerUpsUIV2Screen::TryUpgrade(CurrencyType type, int upgradeCost) {
    if (currencyTypeToBuyWith != CurrencyType::RV) {
        CurrencyManager* wallet = CurrencyManager::Instance();
        if (wallet && wallet->IsEnoughBalance(type, upgradeCost)) {
            // Payment comes first; Upgrade then starts the roulette without looking at the price
            // again.
            wallet->RemoveBalance(type, upgradeCost, Tracking::TransactionPlacement::powerup_v2_upgrade);
            Upgrade();
            return;
        }
        // If the switch to video is allowed, a short balance falls through to RVBuy below.
        if (!PowerUpsManager::Config().SwitchToRVWhenNotEnoughCurrency) {
            SetCantBuyToasterActive();
            return;
        }
    }
    RVBuy();
}

void PowerUpsUIV2Screen::RVBuy() {
    const engine::Ref<PowerUpsUIV2Screen> self(this);
    auto watched = [self](bool success) {
        if (PowerUpsUIV2Screen* live = self.get()) live->OnRVWatched(success);
    };
    PowerUpViews::ShowRewarded(watched, RvPlacement, upgradeButtonRectTransform.get(), "PowerUpsUIV2Screen");
}

// A video that was not completed changes nothing: _upgrading is not set yet, and the button and
// bars were left as they were.
void PowerUpsUIV2Screen::OnRVWatched(bool success) {
    if (success) Upgrade();
}

void PowerUpsUIV2Screen::Upgrade() {
    PowerUpsManager* manager = PowerUpsManager::Instance();
    // The flag is tested again because a finished video arrives here without passing
    // OnUpgradeButtonClicked.
    if (!manager || _upgrading) return;
    // From this line until OnUpgradeToasterAnimationDone the screen counts as busy. A new way out
    // of the sequence must call that method, or the bars stay locked and taps are ignored.
    _upgrading = true;
    manager->PowerUpsV2RandomSelectionStart.Raise();
    SetUpgradeButtonInactive();
    SetBarsInteractable(false);
    StartRoutine(SelectionRoutine());
}

void PowerUpsUIV2Screen::SetUpgradeButtonInactive() {
    // Remembers which of the two buttons was visible, so the next refresh can bring the same one
    // back.
    lastActiveUpgradeButton = IsShown(upgradeButton) ? upgradeButton : rvUpgradeButton;
    engine::ui::Button* button = lastActiveUpgradeButton.get();
    if (!button) return;
    // The button may still be growing from a refresh; two scale tweens on one transform would work
    // against each other.
    engine::tween::Kill(button->transform());
    const engine::Ref<engine::ui::Button> hidden(button);
    engine::tween::Scale(button->transform(), 0.0f, 0.1f)
        .SetEase(engine::tween::Ease::OutSine)
        .OnComplete([hidden] {
            if (engine::ui::Button* live = hidden.get()) live->gameObject().SetActive(false);
        });
}

// Locks or frees the navigation bar and the currency display together. Upgrade passes false, and
// the end of the sequence passes true.
void PowerUpsUIV2Screen::SetBarsInteractable(bool value) {
    if (NavigationBar* bar = NavigationBar::Instance()) bar->SetInteractable(value);
    if (CurrencyHUD* hud = CurrencyHUD::Instance()) hud->SetInteractable(value);
}

// Lights eleven random tiles at a slowing pace, then asks the manager for the upgrade. The waits
// are 0.05, 0.05, 0.055, 0.065, 0.08, 0.1, 0.125, 0.155, 0.19, 0.23 and 0.75 s, about 1.85 s in
// all.
engine::Routine PowerUpsUIV2Screen::SelectionRoutine() {
    float wait = 0.05f;
    const int count = static_cast<int>(widgets.size());
    // Without tiles the loop is skipped and the manager is called with PowerUpType::None.
    for (int i = 0; count > 0;) {
        if (PowerUpUIV2Widget* previous = previouslySelectedWidget.get())
            previous->SetSelectionState(Selection::None, true);
        int index = engine::Random::Range(0, count);
        // One tile only could never differ from itself.
        while (count > 1 && index == previousRandomWidgetIndex) index = engine::Random::Range(0, count);
        // Kept in a member, so the first tile of the next roulette also differs from the last tile
        // of this one. The starting value of -1 rules out no tile.
        previousRandomWidgetIndex = index;
        PowerUpUIV2Widget* tile = widgets[static_cast<std::size_t>(index)].get();
        if (tile) tile->SetSelectionState(Selection::Selected, true);
        // Used three times: to clear the tile on the next pass, to name the type for the manager,
        // and to clear the last tile in OnPowerUpUpgrade.
        previouslySelectedWidget = tile;
        co_await engine::WaitForSeconds(wait);
        wait += 0.005f * static_cast<float>(i);
        // Replaces the growing wait after the tenth tile, so the eleventh stays lit for 0.75 s.
        if (i == 9) wait = 0.75f;
        if (++i >= 11) break;
    }
    // Cleared right before the call: OnPowerUpUpgrade sets it from the manager's event, so a flag
    // still false afterwards means no upgrade was announced.
    _upgradeRaised = false;
    if (PowerUpsManager* manager = PowerUpsManager::Instance()) {
        const PowerUpUIV2Widget* last = previouslySelectedWidget.get();
        // The last lit type is passed along, but the celebration follows the type in the manager's
        // event, not this one.
        manager->UpgradeRandomPowerUpLevel(last ? last->type : PowerUpType::None);
    }
    // Nothing was raised (the manager logged why): give the screen back to the player.
    if (!_upgradeRaised) OnUpgradeToasterAnimationDone();
}

// Celebrates the tile of the raised type on a fixed timeline: blink at 0 s, unlock and burst at 1
// s, level bar at 1.5 s, toaster at 2 s, experience at 2.5 s. The toaster runs for 1.5 s, so the
// bars are freed at about 3.5 s.
void PowerUpsUIV2Screen::OnPowerUpUpgrade(PowerUpType type) {
    _upgradeRaised = true;
    if (PowerUpUIV2Widget* previous = previouslySelectedWidget.get())
        previous->SetSelectionState(Selection::None, true);
    PowerUpUIV2Widget* tile = nullptr;
    // The first tile of this type wins if the configuration lists a type twice.
    for (const engine::Ref<PowerUpUIV2Widget>& widget : widgets)
        if (PowerUpUIV2Widget* live = widget.get(); live && live->type == type) {
            tile = live;
            break;
        }
    if (!tile) {
        // No tile to celebrate: the toaster that ends the sequence would never come.
        if (_upgrading) OnUpgradeToasterAnimationDone();
        return;
    }
    const engine::Ref<PowerUpUIV2Widget> target(tile);
    const engine::Ref<PowerUpsUIV2Screen> self(this);
    // A second upgrade event stops the earlier timeline, so its remaining steps do not mix with
    // the new ones.
    _upgradeSequence.value.Kill();
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    sequence.InsertCallback(0.0f, [target] {
        if (PowerUpUIV2Widget* live = target.get()) live->Blink();
    });
    sequence.InsertCallback(1.0f, [self, target] {
        PowerUpUIV2Widget* live = target.get();
        PowerUpsUIV2Screen* screen = self.get();
        if (!live || !screen) return;
        live->UnlockPowerUp();
        live->SetSelectionState(Selection::SelectedFinal, true);
        if (engine::render::ParticleSystem* burst = screen->upgradeFXParticleSystem.get()) {
            // The one burst object is shared by all tiles, so it is moved under the upgraded tile
            // before it plays.
            burst->gameObject().SetActive(true);
            if (engine::ui::RectTransform* rect = screen->upgradeFXRectTransform.get())
                MoveUnder(*rect, live->transform());
            burst->Play();
        }
    });
    sequence.InsertCallback(1.5f, [target] {
        if (PowerUpUIV2Widget* live = target.get()) live->RefreshLevelTextAndFillbar(true);
    });
    sequence.InsertCallback(2.0f, [self, target] {
        if (PowerUpsUIV2Screen* screen = self.get()) screen->SetUpgradeToasterActive(target.get());
    });
    sequence.InsertCallback(2.5f, [target] {
        // Experience is granted even if the tile has gone; just the transform passed along is null
        // then.
        PowerUpUIV2Widget* live = target.get();
        Trevant::Features::Leagues::LeaguesManager::GrantXp(
            &Trevant::Features::Leagues::LeaguesXpRewardDefinition::UpgradePowerup,
            Tracking::TransactionPlacement::powerup_upgrade, live ? &live->transform() : nullptr);
    });
    sequence.SetLink(gameObject());
    _upgradeSequence.value = sequence;
}

// Order matters little to the player but the flag falls first, then the refresh regrows the shrunk
// button, and the bars open last. It is also called directly when no upgrade was raised or no tile
// matches.
void PowerUpsUIV2Screen::OnUpgradeToasterAnimationDone() {
    _upgrading = false;
    RefreshUpgradeButtonAndNotifications();
    SetBarsInteractable(true);
}

// ---- toasters ----

engine::tween::Sequence PowerUpsUIV2Screen::PlayToaster(engine::ui::CanvasGroup& group,
                                                        engine::ui::RectTransform& rect, float rise) {
    group.gameObject().SetActive(true);
    // The previous play faded the group to zero, so without this it would rise unseen.
    group.SetAlpha(1.0f);
    const engine::Ref<engine::ui::CanvasGroup> toaster(&group);
    engine::tween::Sequence sequence = engine::tween::Sequence::Create();
    // The target is worked out from the present position, so callers place the rect first. From y
    // = 0 with a rise of 40 it ends at 40.
    sequence.Append(engine::ui::TweenAnchorPosY(rect, rect.anchoredPosition().y + rise, 1.0f)
                        .SetEase(engine::tween::Ease::OutQuad))
        .Append(engine::ui::TweenFade(group, 0.0f, 0.5f).SetEase(engine::tween::Ease::OutQuad))
        .AppendCallback([toaster] {
            if (engine::ui::CanvasGroup* live = toaster.get()) live->gameObject().SetActive(false);
        });
    sequence.SetLink(group.gameObject());
    return sequence;
}

void PowerUpsUIV2Screen::SetCantBuyToasterActive() {
    engine::ui::CanvasGroup* group = cantBuyToasterCanvasGroup.get();
    engine::ui::RectTransform* rect = cantBuyToasterRectTransform.get();
    // Taps during a running toaster are ignored, so it plays out instead of starting over.
    if (!group || !rect || group->gameObject().activeSelf()) return;
    // Starts one button height above the button, which also undoes the rise of the previous play.
    if (const engine::ui::RectTransform* button = upgradeButtonRectTransform.get())
        rect->SetAnchoredPosition(button->anchoredPosition() + engine::Vector2(0.0f, button->size().y));
    std::string text;
    // Video mode has no text here, as TryUpgrade goes straight to the video in that mode.
    if (currencyTypeToBuyWith == CurrencyType::Gems) text = TranslationOr("NOT_ENOUGH_GEMS", "Not enough gems");
    else if (currencyTypeToBuyWith == CurrencyType::Coins) text = TranslationOr("NOT_ENOUGH_COINS", "Not enough coins");
    if (engine::ui::TextLabel* label = cantBuyToasterText.get()) label->SetText(text);
    _cantBuyToaster.value = PlayToaster(*group, *rect, 150.0f);
}

void PowerUpsUIV2Screen::SetUpgradeToasterActive(PowerUpUIV2Widget* widget) {
    engine::ui::CanvasGroup* group = upgradeToasterCanvasGroup.get();
    engine::ui::RectTransform* rect = upgradeToasterRectTransform.get();
    if (!widget || !group || !rect) {
        // Without the toaster its end never comes; end the upgrade here.
        if (_upgrading) upgradeToasterAnimationDone.Raise();
        return;
    }
    // A toaster already on screen raises the end event itself, so nothing more is needed.
    if (group->gameObject().activeSelf()) return;
    MoveUnder(*rect, widget->transform());
    if (engine::ui::TextLabel* label = upgradeToasterText.get()) {
        label->SetText(GetUpgradeToasterLocalizedText(widget->type));
        engine::tween::PunchScale(label->transform(), engine::Vector3(0.25f), 0.2f, 10, 1.0f);
    }
    const engine::Ref<PowerUpsUIV2Screen> self(this);
    _upgradeToaster.value = PlayToaster(*group, *rect, 40.0f);
    // Appended behind PlayToaster's own last step, so the object is already inactive when the
    // event is raised. A screen closing later therefore finds nothing to cut short and does not
    // raise it again.
    _upgradeToaster.value.AppendCallback([self] {
        if (PowerUpsUIV2Screen* live = self.get()) live->upgradeToasterAnimationDone.Raise();
    });
}

void PowerUpsUIV2Screen::SetDescriptionToasterActive(PowerUpUIV2Widget* widget) {
    engine::ui::CanvasGroup* group = descriptionToasterCanvasGroup.get();
    engine::ui::RectTransform* rect = descriptionToasterRectTransform.get();
    if (!widget || !group || !rect) return;
    // Unlike the other two toasters, this one restarts on a new tap. The old sequence and its
    // tweens must stop first, or the old fade would go on and hide the toaster under the new text.
    if (group->gameObject().activeSelf()) {
        _descriptionToaster.value.Kill();
        engine::tween::Kill(*rect);
        engine::tween::Kill(*group);
    }
    MoveUnder(*rect, widget->transform());
    if (engine::ui::TextLabel* label = descriptionToasterDescriptionText.get())
        label->SetText(GetPowerUpDescriptionText(widget->type));
    _descriptionToaster.value = PlayToaster(*group, *rect, 40.0f);
}

// ---- handlers ----

void PowerUpsUIV2Screen::OnCurrencyBalanceChanged(CurrencyType type, int, engine::Transform*) {
    if (type == currencyTypeToBuyWith) RefreshUpgradeButtonAndNotifications();
}

void PowerUpsUIV2Screen::OnScreenOpened(Trevant::UISystem::UIScreen* screen) {
    // The event reports every screen that opens; the cast limits the refresh to this type.
    if (dynamic_cast<PowerUpsUIV2Screen*>(screen)) RefreshUpgradeButtonAndNotifications();
}

void PowerUpsUIV2Screen::OnScreenClosed(Trevant::UISystem::UIScreen*) {
    // Returns true only when it cut a visible toaster short, which tells the caller whether an end
    // event is still owed.
    const auto hide = [](engine::tween::Sequence& toaster, const engine::Ref<engine::ui::CanvasGroup>& group) {
        engine::ui::CanvasGroup* live = group.get();
        if (!live || !live->gameObject().activeSelf()) return false;
        toaster.Kill();
        live->gameObject().SetActive(false);
        return true;
    };
    // Nothing waits for the end of these two toasters, so their results are dropped.
    hide(_cantBuyToaster.value, cantBuyToasterCanvasGroup);
    hide(_descriptionToaster.value, descriptionToasterCanvasGroup);
    // The effect toaster's end is what unlocks the bars; cutting it short must not leave them locked.
    if (hide(_upgradeToaster.value, upgradeToasterCanvasGroup)) upgradeToasterAnimationDone.Raise();
}

void PowerUpsUIV2Screen::OnGameCompleted(int) { UpdateUnlockedState(); }
