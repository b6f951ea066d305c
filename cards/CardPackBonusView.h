#pragma once

#include <vector>

#include "cards/CardDataWrapper.h"
#include "cards/CardDropType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
}  // namespace engine::ui

namespace Trevant::Features::Cards {

class CardPackScreen;
class RarityCardView;

// The bonus of a rarity pack: cards won by a rewarded video, or one to pick of two. It shows
// their labels and buttons and grants them through the pack screen.
class CardPackBonusView : public engine::Component {
public:
    engine::Ref<CardPackScreen> _cardPackScreen;
    engine::Ref<engine::GameObject> bonusLabel;
    engine::Ref<engine::GameObject> pickLabel;
    engine::Ref<engine::ui::Button> bonusButton;
    engine::Ref<engine::ui::Button> cancelButton;
    float _afterRvDelay = 0.5f;

    std::vector<CardDataWrapper> RvCards;
    std::vector<CardDataWrapper> SelectionCards;
    bool HasRvBonus() const { return !RvCards.empty(); }
    bool HasPickBonus() const { return !SelectionCards.empty(); }

    void CreateCards(const std::vector<CardDataWrapper>& bonusCards);
    // A card starts moving to its slot.
    void PlaceCard(CardDropType dropType);
    // The screen's delayed end step.
    void OnPackOpened();
    void OnCardPicked(RarityCardView& card);
    void OnReset();
    // Hides the bonus button, both labels and the cancel button.
    void ShowFinalUI();

    void OnBonusButtonClicked();
    void OnCancelButtonClicked();
    void ReceiveBonus(bool success);
    // Not yet granted, cancelled or picked.
    bool CanSettle() const { return !_settled; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HideBonusCardsBut(const RarityCardView* kept);
    void ShowScreenFinalUI();

    // A video bonus is granted once, whatever the ad reports afterwards.
    bool _settled = false;
};

}  // namespace Trevant::Features::Cards
