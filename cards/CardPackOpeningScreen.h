#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardPack.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "ui/views/UIScreen.h"

namespace engine::ui {
class Button;
class RectTransform;
class TextLabel;
}  // namespace engine::ui
namespace Trevant::Features::Cards {
class CardManager;
class CardView;
}  // namespace Trevant::Features::Cards
class CardPackView;
class GridManager;

// The pack opening while the skin shop is off: the pack arrives and settles, hands its cards out
// one by one into a grid (each item card credited as it lands), then offers a limited number of
// extra packs behind a rewarded video before continue leads back to where the pack came from.
class CardPackOpeningScreen : public Trevant::UISystem::UIScreen {
public:
    using CardPack = Trevant::Features::Cards::CardPack;
    using Card = std::shared_ptr<Trevant::Features::Cards::CardData>;

    // ---- designer ----
    engine::Ref<CardPackView> pack;
    engine::Ref<Trevant::Features::Cards::CardView> card;
    float speedFactor = 1.0f;
    engine::Ref<engine::ui::Button> rvButton;
    engine::Ref<engine::ui::TextLabel> rvCardsCountText;
    engine::Ref<engine::ui::Button> continueButton;
    float continueDelay = 1.0f;
    engine::Ref<engine::ui::RectTransform> cardHolder;
    engine::Ref<engine::ui::RectTransform> cardRevealStartPosition;
    engine::Ref<engine::ui::RectTransform> cardRevealEndPosition;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<CardPackOpeningScreen>(); }

    void Open(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;
    void Close(bool useTransition, const Trevant::UISystem::UITransitionParamsPtr& transitionParams) override;

    // Draws `cardPack.Quantity()` cards and starts the opening; `callback` (may be empty) is what
    // continue runs for the placement.
    void StartCardPackSequence(const CardPack& cardPack, ScreenPlacement screenPlacement, std::function<void()> callback);
    // Fast-forward switch.
    void Skip(bool state);

    void Callback_OnRvPackButtonClicked();
    void Callback_OnContinueButtonClicked();

    // The extra-pack offers and the cards of one, from the hybrid-meta record at each use.
    static int rvCapCount();
    static int rvCardsCount();

    // ---- run state, read by tests and the game loop ----
    const std::vector<Card>& Cards() const { return cards; }
    ScreenPlacement Placement() const { return screenPlacement; }
    int CardCount() const { return cardCount; }
    int RvCount() const { return rvCount; }
    bool IsOpen() const { return isOpen; }
    bool CanSkip() const { return canSkip; }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void PlacePack();
    void OnPackPlaced();
    void AddCardToGrid();
    void OnCardAddingToGridComplete();
    void OnCardRevealed();
    void OnCardRevealComplete();
    void ShowRvButton();
    void DelayedContinue(float delay);
    void ForceHideContinueButton();
    void Callback_OnRvPackComplete(bool success);
    void Reset();
    void TakeManagers();
    // The cards of a draw of `count`; fewer when the drop engine gave fewer (logged).
    std::vector<Card> Draw(int count) const;
    void CreditPendingCards();
    void LeaveFor(ScreenPlacement placement);
    static engine::Routine RevealAtEndOfFrame(engine::Ref<CardPackOpeningScreen> screen);
    static engine::Routine DelayedContinueRoutine(engine::Ref<CardPackOpeningScreen> screen, float delay);

    std::vector<Card> cards;
    GridManager* gridManager = nullptr;
    Trevant::Features::Cards::CardManager* cardManager = nullptr;
    engine::Ref<Trevant::Features::Cards::CardView> cardClone;
    ScreenPlacement screenPlacement = ScreenPlacement::shop;
    int cardCount = 0;
    int cardIndex = 0;
    int rvCount = 1;
    float originalSpeed = 1.0f;
    bool isOpen = false;
    bool canSkip = false;
    bool cardUnlocked = false;
    bool DelayedContinueStopped = false;
    std::function<void()> screenSourceCallback;
    // The card in flight has started its reveal and not landed yet.
    bool _cardInFlight = false;
    // Continue was pressed for this opening: a second press must not run the way on again.
    bool _continued = false;
    bool _started = false;
};
