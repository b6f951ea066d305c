#pragma once

#include <string>

#include "core/events/RewardSettings.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "ui/views/UIScreen.h"

namespace engine::ui {
class Button;
class Image;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features {

class PoolEventManager;

// The won reward of a pool event: claim it, or double it by a rewarded video (coins twice, gems
// plus the configured extra); a card pack is claimed alone. The events' own reward screens name
// their manager, the video's placement and the double labels.
class PoolEventRewardScreen : public Trevant::UISystem::UIScreen {
public:
    static constexpr bool Duplicable = false;

    engine::Ref<engine::ui::TextLabel> _positionText;
    engine::Ref<engine::ui::TextLabel> _rewardAmountText;
    engine::Ref<engine::ui::TextLabel> _cardPackRewardAmountText;
    engine::Ref<engine::ui::TextLabel> _rewardDoubleCoinsAmountText;
    engine::Ref<engine::ui::TextLabel> _rewardExtraGemsAmountText;
    engine::Ref<engine::ui::Image> _rewardImage;
    engine::Ref<engine::GameObject> _cardPackGroup;
    engine::Ref<engine::GameObject> _cardPackIconGroup;
    engine::Ref<engine::GameObject> _gemsGroup;
    engine::Ref<engine::GameObject> _coinsGroup;
    engine::Ref<engine::GameObject> _coinsGemsGroup;
    engine::Ref<engine::ui::Button> _claimButton;
    engine::Ref<engine::ui::Button> _claimCardPackButton;
    engine::Ref<engine::ui::Image> _claimCardPackButtonIcon;
    engine::Ref<engine::ui::Button> _claimDoubleCoinsButton;
    engine::Ref<engine::ui::Button> _claimDoubleGemsButton;
    RewardSettings _rewardSettings;

    void UpdateView();
    virtual void Initialize(const RewardSettings& rewardSettings);
    void HideAllButtons();
    void Callback_OnClaimRewardClicked();
    void Callback_OnDoubleRewardClicked();
    void OnDoubleRewardRVWatched(bool success);

    virtual PoolEventManager* Manager() const = 0;

protected:
    void Awake() override;
    void Start() override;

    virtual const char* DoubleRewardPlacementName() const = 0;
    // The labels of the double buttons for an entry of `amount`.
    virtual std::string ExtraGemsLabel(int amount, int extraGems) const = 0;
    virtual std::string DoubleCoinsLabel(int amount) const = 0;
    // Runs on a plain claim, before the grant.
    virtual void OnClaiming() {}
    int Amount() const;
};

}  // namespace Trevant::Features
