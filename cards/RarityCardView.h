#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardDropType.h"
#include "cards/CardView.h"
#include "core/currency/CurrencyType.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/ui/GridItemView.h"

namespace engine::ui {
class ShineEffect;
}  // namespace engine::ui

namespace Trevant::Features::Cards {

class RarityStateView;

// One card in the rarity look: a frame and title per rarity, a kind icon, a face that can be hidden
// and revealed with effects, a custom action button and, in the skin shop's card-upgrade mode,
// level, cost, stats and upgrade buttons. Binding replaces the content and what it listens to.
class RarityCardView : public engine::ui::GridItemView {
public:
    static constexpr float PreviewWidth = 256.0f;
    static constexpr float EpicPreviewWidth = 286.0f;

    bool _useTypeIcon = false;
    engine::Ref<engine::ui::Image> _previewImage;
    engine::Ref<RarityStateView> _rarityStateView;
    engine::Ref<Trevant::Common::Utils::Grayscale> _cardGrayscale;
    engine::Ref<engine::ui::Image> _cardTypeImage;
    std::vector<engine::Ref<engine::GameObject>> _selectedStates;
    engine::Ref<engine::GameObject> _lockedState;
    engine::Ref<engine::ui::TextLabel> _lockedStateText;
    engine::Ref<engine::ui::Image> _lockedStetePreviewImage;
    engine::Ref<engine::ui::Button> _cardButton;
    engine::Ref<engine::ui::Button> _customActionButton;
    engine::Ref<engine::ui::RectTransform> _fxHolder;
    // Upgrade mode.
    engine::Ref<engine::GameObject> _upgradeStateGroup;
    engine::Ref<engine::ui::Image> _backGround;
    engine::Ref<engine::GameObject> _lockedText;
    engine::Ref<engine::ui::TextLabel> _levelText;
    engine::Ref<engine::ui::TextLabel> _upgradeCost;
    engine::Ref<CardStatsView> _cardStats;
    engine::Ref<engine::ui::Button> _upgradeButton;
    engine::Ref<engine::ui::Button> _rvUpgradeButton;
    engine::Ref<Trevant::Common::Utils::Grayscale> _upgradeGrayscale;
    engine::Ref<engine::GameObject> _newNotification;
    engine::Template _upgradeParticles;

    CardDropType DropType = CardDropType::None;

    const std::shared_ptr<Trevant::Features::Cards::CardData>& CardData() const { return _cardData; }
    engine::ui::RectTransform* RectTransform();
    bool Revealed() const { return _revealed; }

    void SetData(engine::ui::GridItemData& data) override;
    void SetCard(std::shared_ptr<Trevant::Features::Cards::CardData> cardData, CardDropType dropType);
    void UpdateCardState();
    void SetMaskMode();
    // Once per view: shows the face; a free item card gains its copy when the face has shown.
    void Reveal(bool isBonus);
    void AddVFX(const engine::Template& vfx);
    void HideVFX();
    void SetCustomClickCallback(std::function<void()> callback, bool disableAfterClick);

    void Callback_OnCardClicked();
    void Callback_OnUpgradeButtonClicked();
    void Callback_OnRVUpgradeButtonClicked();
    void OnCustomActionClicked();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Attach();
    void Detach();
    void OnCardStateChanged(Trevant::Features::Cards::CardData& card, bool upgraded);
    void OnCardChanged(Trevant::Features::Cards::CardData& card, bool upgraded);
    void OnCurrencyBalanceChanged(CurrencyType type, int change, engine::Transform* origin);
    void UpdateCard(bool upgraded);
    void LockedLook();
    void ActiveLook();
    void OnFaceShown(bool isBonus);

    std::shared_ptr<Trevant::Features::Cards::CardData> _cardData;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::ShineEffect> _previewImageShine;
    engine::Ref<engine::GameObject> _revealVFX;
    bool _revealed = false;
    std::function<void()> _clickCallback;
    bool _disableAfterClick = false;
    // The handlers attached, and whether the upgrade-mode ones were among them.
    detail::AttachedFlag _attached;
    bool _attachedUpgradeMode = false;
};

// The skin shop's card-upgrade mode and its upgrade-by-video-only switch, read at each use.
bool IsCardUpgradeMode();
bool IsUpgradeRVOnly();

}  // namespace Trevant::Features::Cards
