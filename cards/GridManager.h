#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SingletonMB.h"
#include "platform/json/Json.h"
#include "platform/runtime/Math.h"
#include "platform/runtime/Ref.h"

namespace engine::ui {
class GridLayoutGroup;
class RectTransform;
}  // namespace engine::ui
namespace Trevant::Features::Cards {
class CardView;
}  // namespace Trevant::Features::Cards

// The grid of the legacy pack opening: one entry per distinct card drawn, with how often it was
// drawn. It shrinks step by step as it fills so that more columns fit at the same on-screen width.
class GridManager : public SingletonMB<GridManager> {
public:
    using CardView = Trevant::Features::Cards::CardView;
    using OnComplete = std::function<void(CardView*)>;

    struct ScaleParams {
        // Distinct cards in the grid from which the row applies.
        int card = 0;
        // The row applies only to packs of more cards than this.
        int totalCards = 0;
        float scaleValue = 0.0f;
        int paddingLeft = 0;
        SD_JSON_RECORD(ScaleParams, card, totalCards, scaleValue, paddingLeft)
    };
    static constexpr int ResetPaddingLeft = 25;

    std::vector<ScaleParams> scaleParams;
    engine::Ref<engine::ui::GridLayoutGroup> gridLayout;
    float scaleDuration = 0.5f;

    void Reset();
    // `onComplete` gets the entry's view: at once for a known card or when no shrink is due, else
    // when the shrink ends.
    void AddCardToGrid(CardView& card, OnComplete onComplete);
    int GetLastCardDuplicateCount() const;
    void SetTotalCards(int n) { totalCards = n; }
    int GetLastCardIndex() const { return lastCardIndex; }
    void ScaleDown(engine::ui::RectTransform& gridRect, float scaleDownValue, int paddingLeft, CardView* card,
                   OnComplete onComplete);

    int TotalCards() const { return totalCards; }
    // Distinct cards in the grid.
    int CardCount() const { return static_cast<int>(cardsInGrid.size()); }
    int ScaleCount() const { return scaleCount; }
    const std::vector<engine::Ref<CardView>>& CardsInGrid() const { return cardsInGrid; }
    const std::vector<int>& CardsDuplicate() const { return cardsDuplicate; }
    CardView* LastCard() const;

protected:
    void Start() override;

private:
    void TakeOriginalSize();

    std::vector<engine::Ref<CardView>> cardsInGrid;
    std::vector<std::string> cardsIDs;
    std::vector<int> cardsDuplicate;
    engine::Ref<engine::ui::RectTransform> gridRectTransform;
    int totalCards = 0;
    int scaleCount = 0;
    int lastCardIndex = 0;
    engine::Vector3 originalScale{1.0f};
    float originalScreenWidth = 0.0f;
    float originalScreenHeight = 0.0f;
    bool _originalTaken = false;
};
