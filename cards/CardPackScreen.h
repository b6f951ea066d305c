#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cards/CardData.h"
#include "cards/CardDataWrapper.h"
#include "cards/CardPack.h"
#include "cards/CardPackConfiguration.h"
#include "ui/views/UIScreen.h"

namespace Trevant::Features::Cards {

// The rarity pack opening screen. The card pack manager hands it the rarity's settings; its reveal
// sequence comes with the screen's own work. Until then it keeps the request, so the opener and
// the manager see what was asked.
class CardPackScreen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<CardPackScreen>(); }

    void OpenCardPack(const RarirySettings& settings, std::function<void()> callback, ScreenPlacement placement);
    void OpenCardPackWithPredefinedCards(std::vector<CardDataWrapper> predefinedCards, const RarirySettings& settings,
                                         std::function<void()> callback, ScreenPlacement placement);
    void OpenCard(std::shared_ptr<CardData> cardData, std::function<void()> callback);
    // A press during the opening; ignored unless a skippable reveal runs.
    void Skip();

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
    // The player's continue: runs the opener's callback once.
    void Continue();

private:
    void Keep(const RarirySettings* settings, std::function<void()> callback, ScreenPlacement placement);

    const RarirySettings* _settings = nullptr;
    ScreenPlacement _placement = ScreenPlacement::shop;
    std::vector<CardDataWrapper> _predefinedCards;
    std::shared_ptr<CardData> _singleCard;
    std::function<void()> _callback;
    int _skipCount = 0;
    bool _replayedPack = false;
};

}  // namespace Trevant::Features::Cards
