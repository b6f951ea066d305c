/*
 * Builds the grid of drawn cards, merging repeats into a count and shrinking the grid in steps as
 * distinct cards arrive. cardsInGrid, cardsIDs and cardsDuplicate run in parallel: one index means
 * the same entry in all three, and lastCardIndex is the entry touched last. AddCardToGrid raises a
 * count or copies the card in, then starts at most one row of scaleParams through ScaleDown. Reset
 * undoes the shrinking, which works only because the original size is taken before the first step.
 */
#include "cards/GridManager.h"

#include <algorithm>
#include <utility>

#include "cards/CardView.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

using Trevant::Features::Cards::CardView;

void GridManager::Start() { TakeOriginalSize(); }

void GridManager::TakeOriginalSize() {
    // Taken once. Start, Reset and AddCardToGrid all call this, so whichever runs first records
    // the size; a second reading after a shrink would make the reduced grid the new original.
    if (_originalTaken) return;
    _originalTaken = true;
    gridRectTransform = GetComponent<engine::ui::RectTransform>();
    originalScale = transform().localScale();
    if (const engine::ui::RectTransform* rect = gridRectTransform.get()) {
        originalScreenWidth = rect->size().x;
        originalScreenHeight = rect->size().y;
    }
}

void GridManager::Reset() {
    TakeOriginalSize();
    for (const engine::Ref<CardView>& view : cardsInGrid)
        if (CardView* v = view.get()) engine::Object::Destroy(v->gameObject());
    cardsInGrid.clear();
    cardsIDs.clear();
    cardsDuplicate.clear();
    scaleCount = 0;
    lastCardIndex = 0;
    // Running tweens are stopped before the values are restored, otherwise a shrink still in
    // progress would overwrite them on its next step. The layout and the rect are killed
    // separately because ScaleDown makes each the target of its own tween.
    engine::tween::Kill(transform());
    if (engine::ui::GridLayoutGroup* layout = gridLayout.get()) {
        engine::tween::Kill(*layout);
        engine::ui::RectOffset padding = layout->padding();
        padding.left = static_cast<float>(ResetPaddingLeft);
        layout->SetPadding(padding);
    }
    transform().SetLocalScale(originalScale);
    if (engine::ui::RectTransform* rect = gridRectTransform.get()) {
        engine::tween::Kill(*rect);
        rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, originalScreenWidth);
        rect->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Vertical, originalScreenHeight);
    }
}

CardView* GridManager::LastCard() const {
    // After Reset the index is 0 while the grid is empty, so the upper bound is what returns null
    // here.
    if (lastCardIndex < 0 || lastCardIndex >= static_cast<int>(cardsInGrid.size())) return nullptr;
    return cardsInGrid[static_cast<std::size_t>(lastCardIndex)].get();
}

int GridManager::GetLastCardDuplicateCount() const {
    if (cardsDuplicate.empty() || lastCardIndex < 0 || lastCardIndex >= static_cast<int>(cardsDuplicate.size()))
        return 0;
    return cardsDuplicate[static_cast<std::size_t>(lastCardIndex)];
}

void GridManager::AddCardToGrid(CardView& card, OnComplete onComplete) {
    TakeOriginalSize();
    // One branch is a temporary, so the expression yields a string of its own whose life the const
    // reference extends. A view without a card goes under the empty id, and further ones count as
    // its duplicates.
    const std::string& id = card.Card() ? card.Card()->Settings().id : std::string();
    const auto known = std::find(cardsIDs.begin(), cardsIDs.end(), id);
    if (known != cardsIDs.end()) {
        const auto index = static_cast<std::size_t>(known - cardsIDs.begin());
        // The first draw stored 1, so a third draw of the same card makes this 3. A repeat adds no
        // entry and therefore never triggers a shrink.
        ++cardsDuplicate[index];
        lastCardIndex = static_cast<int>(index);
        if (onComplete) onComplete(cardsInGrid[index].get());
        return;
    }
    cardsIDs.push_back(id);
    engine::Transform* parent = gridLayout ? &gridLayout->transform() : &transform();
    CardView* view = engine::Object::Instantiate(card, parent);
    if (view) {
        view->transform().SetLocalScale(engine::Vector3(1.0f));
        view->Hide();
    }
    // A failed copy is stored as an empty reference all the same; skipping it would shift the
    // indices of the three lists against each other.
    cardsInGrid.emplace_back(view);
    cardsDuplicate.push_back(1);
    lastCardIndex = static_cast<int>(cardsInGrid.size()) - 1;

    // Rows apply in order, each once; the last row only bounds the one before it.
    const int rows = static_cast<int>(scaleParams.size());
    const int s = scaleCount;
    const int cardCount = CardCount();
    engine::ui::RectTransform* rect = gridRectTransform.get();
    if (rect && s < rows) {
        const ScaleParams& row = scaleParams[static_cast<std::size_t>(s)];
        // For the last row `next` is the row itself, and no count is both at least and below the
        // same number, so that row never applies. With rows at 6, 9 and 12 cards, the first
        // applies at 6 to 8, the second at 9 to 11, and the third only ends that range.
        const ScaleParams& next = scaleParams[static_cast<std::size_t>(std::min(s + 1, rows - 1))];
        if (row.totalCards < totalCards && cardCount >= row.card && cardCount < next.card) {
            ScaleDown(*rect, row.scaleValue, row.paddingLeft, view, std::move(onComplete));
            // `onComplete` has been moved into the tween and must not be called again below.
            return;
        }
    }
    if (onComplete) onComplete(view);
}

void GridManager::ScaleDown(engine::ui::RectTransform& gridRect, float scaleDownValue, int paddingLeft, CardView* card,
                            OnComplete onComplete) {
    ++scaleCount;
    const float v = scaleDownValue;
    // w + w*v + w*v / ((1 - v) / v) is w / (1 - v): the grid keeps its on-screen width.
    const float width = v < 1.0f ? originalScreenWidth / (1.0f - v) : originalScreenWidth;
    const engine::Ref<engine::ui::RectTransform> rect(&gridRect);
    engine::tween::Virtual<float>(gridRect.size().x, width, scaleDuration, [rect](const float& w) {
        if (engine::ui::RectTransform* r = rect.get())
            r->SetSizeWithCurrentAnchors(engine::ui::RectTransform::Axis::Horizontal, w);
    }).SetTarget(gridRect);
    if (engine::ui::GridLayoutGroup* layout = gridLayout.get()) {
        const engine::Ref<engine::ui::GridLayoutGroup> group(layout);
        engine::tween::Virtual<float>(layout->padding().left, static_cast<float>(paddingLeft), scaleDuration,
                                      [group](const float& left) {
                                          if (engine::ui::GridLayoutGroup* g = group.get()) {
                                              engine::ui::RectOffset padding = g->padding();
                                              // Padding moves in whole units: an intermediate 32.7
                                              // is applied as 32.
                                              padding.left = static_cast<float>(static_cast<int>(left));
                                              g->SetPadding(padding);
                                          }
                                      })
            .SetTarget(*layout);
    }
    const engine::Ref<CardView> view(card);
    // Only this tween reports completion; the width and padding tweens share its duration. The
    // scale is set from the step's own value, replacing that of the previous step. The view is
    // held by Ref because the grid may be reset meanwhile.
    engine::tween::Scale(transform(), engine::Vector3(1.0f - v, 1.0f - v, 1.0f), scaleDuration)
        .OnComplete([view, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete(view.get());
        });
}
