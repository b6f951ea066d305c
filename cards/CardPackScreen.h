#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardDataWrapper.h"
#include "cards/CardPack.h"
#include "cards/CardPackConfiguration.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Routine.h"
#include "platform/tween/Tween.h"
#include "ui/views/UIScreen.h"

namespace engine::render {
class Sprite;
}  // namespace engine::render
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class TextLabel;
}  // namespace engine::ui

namespace Trevant::Features::Cards {

class CardPackBonusView;
class CardPackGridView;
class CardPackV2View;
class RarityCardView;

// A shop product as the extra-pack offer reads it: a card pack by its price in gems, or a gem
// pack by the gems it gives.
struct ShopProduct {
    std::string id;
    float Price = 0.0f;
    int Quantity = 0;
};

// The pack to offer for `gems`: the dearest affordable one, else the dearest; null for none.
const ShopProduct* ChooseExtraPack(const std::vector<ShopProduct>& packs, int gems);
// The smallest gem pack that covers `missing` gems; null when none is large enough.
const ShopProduct* ChooseGemTopUp(const std::vector<ShopProduct>& gemPacks, int missing);

// The rarity pack opening while the skin shop is on: the 3D pack arrives, each card is drawn with
// suspense, revealed and flown to its slot, and credited at the moment it is given; then the bonus
// (a video or a pick), the extra pack for gems, and the way back by continue or into the next race.
class CardPackScreen : public Trevant::UISystem::UIScreen {
public:
    // ---- scene ----
    engine::Ref<CardPackGridView> cardPackGridView;
    engine::Ref<RarityCardView> cardView;
    engine::Ref<CardPackV2View> pack;
    engine::Ref<engine::ui::Image> revealOverlay;
    engine::Ref<CardPackBonusView> _bonusView;
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Button> playAgainButton;
    engine::Ref<engine::ui::Image> buyPackIcon;
    engine::Ref<engine::ui::TextLabel> packPriceText;
    engine::Ref<engine::ui::Button> continueButton;
    float continueDelay = 1.0f;
    engine::Ref<engine::ui::RectTransform> cardHolder;
    engine::Ref<engine::ui::RectTransform> cardRevealStartPosition;
    engine::Ref<engine::ui::RectTransform> cardRevealEndPosition;
    // The shop's card packs ("Common", "Rare", "Epic") and gem packs, read from its catalogue each
    // time an offer is made or topped up (kept as given while no shop manager exists).
    std::vector<ShopProduct> shopCardPacks;
    std::vector<ShopProduct> shopGemPacks;

    engine::TypeKey Type() const override { return engine::TypeKey::Of<CardPackScreen>(); }

    void OpenCardPack(const RarirySettings& settings, std::function<void()> callback, ScreenPlacement placement);
    void OpenCardPackWithPredefinedCards(std::vector<CardDataWrapper> predefinedCards, const RarirySettings& settings,
                                         std::function<void()> callback, ScreenPlacement placement);
    void OpenCard(std::shared_ptr<CardData> cardData, std::function<void()> callback);
    // A press during the opening; acts only while a drawn card is being revealed.
    void Skip();

    // ---- the bonus view's and the pack view's calls ----
    void GetBonusFromCard(const CardDataWrapper& card);
    void OnCardPicked(RarityCardView& view);
    void MoveBonusTopGrid(const CardDataWrapper& card);
    void ShowFinalUI();
    void OnCardPackComplete();

    void Callback_OnPackBuyButtonClicked();
    void Callback_OnContinueButtonClicked();
    void OnPlayAgainClicked();
    void Show();
    void Hide();
    void RevealOverlayVisibility(bool visible);

    // ---- the pending request ----
    const RarirySettings* Settings() const { return _settings; }
    ScreenPlacement Placement() const { return _placement; }
    const std::vector<CardDataWrapper>& PredefinedCards() const { return _predefinedCards; }
    const std::shared_ptr<CardData>& SingleCard() const { return _singleCard; }
    int SkipCount() const { return _skipCount; }
    // Set by the manager on a pack replayed from the packs-for-later queue, after OpenCardPack.
    void SetReplayedPack(bool replayed) { _replayedPack = replayed; }
    bool IsReplayedPack() const { return _replayedPack; }
    // Play again is for the pack of the round that just ended, never for a replayed one: that
    // would start a cup round that no race was played for.
    bool OffersPlayAgain() const { return _placement == ScreenPlacement::endLevel && !_replayedPack; }
    // The player's continue: runs the opener's callback once (or, in the forced play-again mode,
    // goes on to the next race instead).
    void Continue();

    // ---- run state ----
    const std::vector<CardDataWrapper>& Cards() const { return cards; }
    const std::vector<engine::Ref<RarityCardView>>& CardViews() const { return cardViews; }
    int CardIndex() const { return cardIndex; }
    bool CanSkip() const { return _canSkip; }
    bool IsSingleCard() const { return _isSingleCard; }
    const ShopProduct* OfferedShopPack() const { return _hasOffer ? &offeredShopPack : nullptr; }
    ::CardRarity OfferedRarity() const { return _offeredRarity; }

protected:
    void Start() override;
    void OnApplicationQuit() override;

private:
    void Keep(const RarirySettings* settings, std::function<void()> callback, ScreenPlacement placement);
    void Reset();
    void BindButtons();
    void StartOpening(std::vector<CardDataWrapper> freeCards);
    void RevealCards();
    RarityCardView* InitCard(const CardDataWrapper& card);
    void RevealCard(engine::ui::RectTransform& startRect, engine::ui::RectTransform& endRect);
    void PlaceCard(engine::ui::RectTransform& target, const std::shared_ptr<Trevant::UISystem::Transitions::UITransition>& placeTransition,
                   engine::ui::RectTransform* endRect, CardDropType dropType, std::function<void()> callBack);
    void AfterPlace();
    void OnCardPlaced(std::function<void()> callBack);
    void AddCurrency(const CardDataWrapper& card);
    void ShowPackBuyButton();
    void ShowExtraPack();
    void ReadShopCatalogue();
    void PlayNextCup();
    bool IsPlayAgainEnabled() const;
    bool IsPlayAgainForced() const;
    void LeaveToMainMenu();
    static engine::Routine DelayedEndStep(engine::Ref<CardPackScreen> screen, int opening);
    static engine::Routine StartRaceOnMainMenu();

    const RarirySettings* _settings = nullptr;
    ScreenPlacement _placement = ScreenPlacement::shop;
    std::vector<CardDataWrapper> _predefinedCards;
    std::shared_ptr<CardData> _singleCard;
    int _skipCount = 0;
    bool _replayedPack = false;

    std::vector<CardDataWrapper> cards;
    std::vector<engine::Ref<RarityCardView>> cardViews;
    CardDataWrapper _currentCardData;
    engine::Ref<engine::ui::RectTransform> _currentCardTransform;
    engine::Ref<RarityCardView> _currentCardView;
    bool _canSkip = false;
    bool _isSingleCard = false;
    int cardIndex = -1;
    bool delayedContinueStopped = false;
    engine::tween::Sequence _sequence;
    engine::tween::Tween _revealTween;
    ShopProduct offeredShopPack;
    bool _hasOffer = false;
    ::CardRarity _offeredRarity = ::CardRarity::None;
    std::function<void()> OnCompleteCallBack;
    // Counts the openings, so a delayed end step of an earlier pack does nothing on a later one.
    int _opening = 0;
    // The current card was credited on landing (a currency or ads-free card is given once).
    bool _currentGranted = false;
    bool _buttonsBound = false;
    engine::RoutineHandle _waitForMainMenu;
    bool _left = false;
    // Opened by Show and not closed by Hide since.
    bool _shown = false;
};

}  // namespace Trevant::Features::Cards
