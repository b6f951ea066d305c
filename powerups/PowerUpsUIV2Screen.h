#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/components/Grayscale.h"
#include "core/currency/CurrencyType.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ShineEffect.h"
#include "platform/ui/TextLabel.h"
#include "powerups/PowerUpType.h"
#include "powerups/PowerUpUIV2Widget.h"
#include "ui/views/UIScreen.h"

namespace engine {
class Transform;
}  // namespace engine
namespace engine::render {
class Material;
}  // namespace engine::render

// The power-up tab of the second power-up system: a tile per kind and one upgrade button. Paying
// (coins or gems, at a price rising with every upgrade) or a watched video runs a roulette over
// the tiles, then the power-up manager raises a kind it chooses and the screen celebrates that
// tile with a toaster of the effect added.
class PowerUpsUIV2Screen : public Trevant::UISystem::UIScreen {
public:
    engine::Ref<engine::Transform> widgetsParent;
    engine::Ref<PowerUpUIV2Widget> widgetTemplate;
    engine::Ref<engine::ui::Button> upgradeButton;
    engine::Ref<engine::ui::Button> rvUpgradeButton;
    engine::Ref<Trevant::Common::Utils::Grayscale> upgradeButtonGrayscale;
    std::shared_ptr<engine::render::Material> grayscaleMaterial;
    engine::Ref<engine::ui::ShineEffect> upgradeButtonShine;
    engine::Ref<engine::ui::TextLabel> upgradeButtonCostText;
    engine::Ref<engine::GameObject> upgradeButtonGemsIconObject, upgradeButtonCoinsIconObject;
    engine::Ref<engine::render::ParticleSystem> upgradeFXParticleSystem;
    engine::Ref<engine::GameObject> upgradeNotificationObject;
    engine::Ref<engine::ui::CanvasGroup> cantBuyToasterCanvasGroup;
    engine::Ref<engine::ui::TextLabel> cantBuyToasterText;
    engine::Ref<engine::ui::CanvasGroup> upgradeToasterCanvasGroup;
    engine::Ref<engine::ui::TextLabel> upgradeToasterText;
    engine::Ref<engine::ui::CanvasGroup> descriptionToasterCanvasGroup;
    engine::Ref<engine::ui::TextLabel> descriptionToasterDescriptionText;
    CurrencyType currencyTypeToBuyWith = CurrencyType::Gems;
    std::vector<engine::Ref<PowerUpUIV2Widget>> widgets;
    engine::Ref<PowerUpUIV2Widget> previouslySelectedWidget;
    int previousRandomWidgetIndex = -1;
    engine::Ref<engine::ui::RectTransform> upgradeButtonRectTransform, upgradeFXRectTransform,
        cantBuyToasterRectTransform, upgradeToasterRectTransform, descriptionToasterRectTransform;
    engine::Event<> upgradeToasterAnimationDone;
    engine::Ref<engine::ui::Button> lastActiveUpgradeButton;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<PowerUpsUIV2Screen>(); }

    void OnUpgradeButtonClicked();
    void GetTypeAndUpgradeCost(CurrencyType& type, int& upgradeCost) const;
    void TryUpgrade(CurrencyType type, int upgradeCost);
    void RVBuy();
    void Upgrade();
    void OnRVWatched(bool success);
    void RefreshUpgradeButtonAndNotifications();
    void SetDescriptionToasterActive(PowerUpUIV2Widget* widget);
    void SetCantBuyToasterActive();
    void SetUpgradeToasterActive(PowerUpUIV2Widget* widget);
    // True while the roulette or the upgrade sequence runs (both bars locked).
    bool IsUpgrading() const { return _upgrading; }

    // The translated description with its value; the built-in English text when the translation is blank.
    static std::string GetPowerUpDescriptionText(PowerUpType type);
    // The effect the current level added, e.g. "+0.5s" or "+1 duck".
    static std::string GetUpgradeToasterLocalizedText(PowerUpType type);
    // `input` with every `placeholder` replaced; unchanged without one.
    static std::string GetPlaceholderReplaced(std::string_view input, std::string_view placeholder,
                                              std::string_view replacement);

    void OnPowerUpUpgrade(PowerUpType type);
    void OnCurrencyBalanceChanged(CurrencyType type, int amount, engine::Transform* origin);
    void OnScreenOpened(Trevant::UISystem::UIScreen* screen);
    void OnScreenClosed(Trevant::UISystem::UIScreen* screen);
    void OnGameCompleted(int level);
    void OnUpgradeToasterAnimationDone();

protected:
    void Awake() override;
    void Start() override;

private:
    void SetUpgradeButtonInactive();
    void SetBarsInteractable(bool value);
    void UpdateUnlockedState();
    void SetNavigationDot(bool value);
    // Shows the toaster, raises it by `rise` in 1 s, fades it in 0.5 s and hides it.
    static engine::tween::Sequence PlayToaster(engine::ui::CanvasGroup& group, engine::ui::RectTransform& rect,
                                               float rise);
    engine::Routine SelectionRoutine();

    bool _upgrading = false;
    bool _upgradeRaised = false;
    engine::PerInstance<std::vector<engine::Subscription>> _subscriptions;
    engine::PerInstance<engine::tween::Sequence> _cantBuyToaster, _upgradeToaster, _descriptionToaster, _upgradeSequence;
};
