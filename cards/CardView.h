#pragma once

#include <functional>
#include <memory>

#include "cards/CardData.h"
#include "core/currency/CurrencyType.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Template.h"
#include "platform/tween/Tween.h"
#include "platform/ui/GridItemView.h"
#include "ui/transitions/UICardRevealTransition.h"
#include "ui/transitions/UITransition.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine::ui
namespace Trevant::Common::Utils {
class Grayscale;
}  // namespace Trevant::Common::Utils
namespace Trevant::Common::View {
class UIButtonView;
}  // namespace Trevant::Common::View

namespace Trevant::Features::Cards {

class CardStatsView;

namespace detail {
// Handlers belong to the view they were attached from: a copied view starts detached.
struct AttachedFlag {
    bool value = false;
    AttachedFlag() = default;
    AttachedFlag(const AttachedFlag&) {}
    AttachedFlag& operator=(const AttachedFlag&) { return *this; }
};
}  // namespace detail

// One card in the plain look: name, preview, level, copies bar, cost, stats and the coin and video
// upgrade buttons. It follows its card and the coin balance until rebound or destroyed; binding
// replaces both the content and what it listens to, so a pooled grid can reuse it.
class CardView : public engine::ui::GridItemView {
public:
    static constexpr float PreviewWidth = 256.0f;

    engine::Ref<engine::ui::Image> _previewImage;
    engine::Ref<engine::ui::TextLabel> _nameText;
    engine::Ref<engine::ui::TextLabel> _levelText;
    engine::Ref<engine::ui::TextLabel> _cardCount;
    engine::Ref<engine::ui::TextLabel> _upgradeCost;
    engine::Ref<engine::ui::Image> _progress;
    engine::Ref<CardStatsView> _cardStats;
    engine::Ref<engine::GameObject> _activeState;
    engine::Ref<engine::GameObject> _selectedState;
    engine::Ref<engine::GameObject> _lockedState;
    engine::Ref<engine::GameObject> _upgradableState;
    engine::Ref<Trevant::Common::Utils::Grayscale> _cardGrayscale;
    engine::Ref<Trevant::Common::Utils::Grayscale> _upgradeGrayscale;
    engine::Ref<engine::ui::Button> _cardButton;
    engine::Ref<engine::ui::Button> _upgradeButton;
    engine::Ref<engine::ui::Button> _rvUpgradeButton;
    engine::Ref<engine::GameObject> _newNotification;
    engine::Ref<engine::GameObject> _cardCountParent;
    engine::Template _upgradeParticles;
    // Pack reveal only.
    std::shared_ptr<Trevant::UISystem::Transitions::UITransition> _revealTransition;
    std::shared_ptr<Trevant::UISystem::Transitions::UITransition> _placeTransition;
    engine::Ref<engine::GameObject> _newTag;
    engine::Ref<engine::GameObject> _progressFull;
    engine::Ref<engine::GameObject> _UpgradeIcon;
    engine::Ref<engine::ui::TextLabel> _cardRevealedCount;
    engine::Ref<engine::ui::Image> _revealOverlay;
    engine::Ref<engine::GameObject> _cardBgGlow;

    const std::shared_ptr<CardData>& Card() const { return _cardData; }
    engine::ui::RectTransform* RectTransform();

    // A pooled grid's binding: the card the data is.
    void SetData(engine::ui::GridItemData& data) override;
    void SetCard(std::shared_ptr<CardData> cardData);
    void UpdateCard(const std::shared_ptr<CardData>& cardData, bool upgraded);
    void UpdateCardState();
    void Show();
    void Hide();

    // ---- the legacy pack opening ----
    void SetPackRevealState(const std::shared_ptr<CardData>& cardData, bool showState, bool newCard, int cardCount,
                            int cardCountForLevelUp, int duplicate);
    void RevealCard(engine::ui::RectTransform& startRect, engine::ui::RectTransform& endRect,
                    std::function<void()> callBack);
    void PlaceCard(engine::ui::RectTransform& startRect, engine::ui::RectTransform& endRect,
                   std::function<void()> callBack);

    void Callback_OnCardClicked();
    void Callback_OnUpgradeButtonClicked();
    void Callback_OnRVUpgradeButtonClicked();

    // "<size=50%>Lvl<size=100%> {0}".
    static std::string LevelLabel(int level);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Attach();
    void Detach();
    void OnCardUpdated(CardData& card, bool upgraded);
    void OnCurrencyBalanceChanged(CurrencyType type, int change, engine::Transform* origin);
    void OnLockedCardClicked();
    engine::ui::CanvasGroup* Group();

    std::shared_ptr<CardData> _cardData;
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::tween::Sequence _sequence;
    engine::Ref<Trevant::Common::View::UIButtonView> _uiButtonView;
    detail::AttachedFlag _attached;
};

// Shows the card's preview sprite from the view configuration, sized to `width` with its aspect;
// false (image untouched) when the card has no view.
bool ShowCardPreview(engine::ui::Image& image, const CardData& card, float width);

}  // namespace Trevant::Features::Cards
