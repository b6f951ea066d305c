#include "cards/CardPackScreen.h"

#include <utility>

namespace Trevant::Features::Cards {

void CardPackScreen::Keep(const RarirySettings* settings, std::function<void()> callback, ScreenPlacement placement) {
    _settings = settings;
    _callback = std::move(callback);
    _placement = placement;
    _predefinedCards.clear();
    _singleCard.reset();
    _replayedPack = false;
}

void CardPackScreen::OpenCardPack(const RarirySettings& settings, std::function<void()> callback,
                                  ScreenPlacement placement) {
    Keep(&settings, std::move(callback), placement);
}

void CardPackScreen::OpenCardPackWithPredefinedCards(std::vector<CardDataWrapper> predefinedCards,
                                                     const RarirySettings& settings, std::function<void()> callback,
                                                     ScreenPlacement placement) {
    Keep(&settings, std::move(callback), placement);
    _predefinedCards = std::move(predefinedCards);
}

void CardPackScreen::OpenCard(std::shared_ptr<CardData> cardData, std::function<void()> callback) {
    Keep(nullptr, std::move(callback), _placement);
    _singleCard = std::move(cardData);
}

void CardPackScreen::Skip() { ++_skipCount; }

void CardPackScreen::Continue() {
    // Taken out first: the callback may open the next pack on this screen.
    std::function<void()> callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback();
}

}  // namespace Trevant::Features::Cards
