#pragma once

#include "core/events/RewardSettings.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Ref.h"
#include "ui/views/UIScreen.h"

namespace engine::ui {
class Button;
class Image;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::JurassicRace {

class JurassicRaceManager;

// The won reward of the jurassic race: claim it, or double it by a rewarded video (coins twice,
// gems plus the configured extra); a card pack is claimed alone.
class JurassicRaceRewardScreen : public Trevant::UISystem::UIScreen {
public:
    static constexpr bool Duplicable = false;
    static constexpr const char* DoubleRewardPlacement = "jurassic_double_reward";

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
    engine::Ref<JurassicRaceManager> _jurassicRaceManager;
    RewardSettings _jurassicRaceRewardSettings;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<JurassicRaceRewardScreen>(); }

    void UpdateView();
    void Initialize(const RewardSettings& rewardSettings);
    void HideAllButtons();
    void Callback_OnClaimRewardClicked();
    void Callback_OnDoubleRewardClicked();
    void OnDoubleRewardRVWatched(bool success);

protected:
    void Awake() override;
    void Start() override;

private:
    JurassicRaceManager* Manager() const;
    int Amount() const;
};

}  // namespace Trevant::Features::JurassicRace
