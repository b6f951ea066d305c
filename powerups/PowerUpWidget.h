#pragma once

#include <string>

#include "core/components/Grayscale.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/PerInstance.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "powerups/PowerUpType.h"
#include "powerups/PowerUpsConfiguration.h"

// One kind's row of the V1 power-up list: it owns the stored level of its kind and its level
// table, and buys the next level with coins or for a watched rewarded video.
class PowerUpWidget : public engine::Component {
public:
    PowerUpType powerUpType = PowerUpType::None;
    PowerUpData powerUpData;

    engine::Ref<engine::GameObject> lockObject;
    engine::Ref<engine::ui::RectTransform> descriptionTransform, fillBarTransform;
    engine::Ref<engine::ui::Image> fillBarImage;
    engine::Ref<engine::ui::TextLabel> fillBarText, effectText, priceText;
    engine::Ref<engine::ui::Button> upgradeButton;
    engine::Ref<engine::render::ParticleSystem> upgradeParticleSystem;
    engine::Ref<engine::GameObject> newBadgeObject;
    engine::Ref<Trevant::Common::Utils::Grayscale> grayscale, upgradeButtonGrayscale;
    engine::Ref<engine::ui::TextLabel> rvEffectText;
    engine::Ref<engine::ui::Button> rvUpgradeButton;
    engine::Ref<engine::GameObject> canBuyWithCoinNotificationObject;
    float maxedOutOffsetY = 60.0f;
    float descriptionTransformAnchoredPositionY = 0.0f, fillBarTransformAnchoredPositionY = 0.0f;

    engine::Event<> UpgradeCanBeBought;
    engine::Event<> UpgradeBought;

    std::string powerUpStoreKey() const;
    // The stored level, 0 when absent.
    int GetCurrentLevel() const;
    void SetCurrentLevel(int level) const;
    int GetMaxLevel() const { return static_cast<int>(powerUpData.PowerUpLevels.size()) - 1; }
    bool IsMaxedOut() const { return GetCurrentLevel() >= GetMaxLevel(); }
    bool IsFirstUpgradeFree() const;
    // Level 0, entry 0 not free and no level stored.
    bool IsLocked() const;
    // The sum of upgradeAmount over the levels 0 to the current one.
    float GetCurrentPowerUpValue() const;
    float TotalAmountForCurrentLevel() const { return GetCurrentPowerUpValue(); }
    // Entry 0 while locked, else the one after the current level.
    int NextLevel() const { return IsLocked() ? 0 : GetCurrentLevel() + 1; }
    bool HasEnoughCoinsToBuyNextUpgrade() const;
    std::string GetPowerUpName() const;
    std::string UnitText() const;

    void RefreshWidget();
    void TryUpgrade();
    void TryRVUpgrade();
    void OnRvWatched(bool success);
    void Upgrade();
    void SetButtonActive(bool value);
    void SetNewBadgeActive(bool value);
    void SetButtonUpgradeTexts(int level);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void LockWidget();
    void UnlockWidget();
    void SetBaseLayout();
    void SetMaxedOutLayout();
    void RefreshFillBar();
    void RefreshUpgradeButton();

    engine::PerInstance<engine::Subscription> _currency;
};
