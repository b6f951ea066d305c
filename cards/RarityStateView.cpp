/*
 * Switches on the frame and title matching the card's rarity and switches off the rest, so the
 * same view can be bound again to a card of another rarity without a reset. Titles can be hidden
 * afterwards while the frame stays, until the next binding shows one again.
 */
#include "cards/RarityStateView.h"

#include <string>

#include "cards/CurrencyCardSettings.h"
#include "platform/runtime/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace Trevant::Features::Cards {

void RarityStateView::SetRarity(const CardData& cardData) {
    const CardSettings& settings = cardData.Settings();
    for (const RarityState& state : _rarityStates) {
        const bool shown = state.Rarity == settings.rarity;
        if (engine::ui::Image* frame = state.Frame.get()) frame->gameObject().SetActive(shown);
        engine::ui::TextLabel* title = state.Title.get();
        if (!title) continue;
        title->gameObject().SetActive(shown);
        if (!shown) continue;
        // A currency card whose settings are of another class falls back to its name.
        const auto* currency = dynamic_cast<const CurrencyCardSettings*>(&settings);
        title->SetText(settings.type == CardType::Currency && currency ? std::to_string(currency->value) : settings.name);
    }
}

void RarityStateView::DisableTitle() {
    for (const RarityState& state : _rarityStates)
        if (engine::ui::TextLabel* title = state.Title.get()) title->gameObject().SetActive(false);
}

}  // namespace Trevant::Features::Cards
