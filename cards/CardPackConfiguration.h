#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cards/CardRarity.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Template.h"
#include "ui/transitions/UICardRevealTransition.h"
#include "ui/transitions/UITransition.h"

namespace engine {
class TemplateRegistry;
}  // namespace engine

namespace Trevant::Features::Cards {

// How packs of one rarity are presented. The pack screens pick an entry by the pack's rarity or
// by the drawn card's, depending on the field.
class RarirySettings {
public:
    ::CardRarity cardPackRarity = ::CardRarity::None;
    std::shared_ptr<Trevant::UISystem::Transitions::UICardRevealTransition> cardRevealTransition;
    std::shared_ptr<Trevant::UISystem::Transitions::UITransition> cardPlaceTransition;
    std::shared_ptr<engine::render::Sprite> cardRaritySprite;
    int packRevealRotationsCount = 0;
    float cardRevealSuspenseDuration = 0.0f;
    engine::Template packRevealFX;
    engine::Template packDisappearVFX;
    engine::Template packSparklesFX;
    engine::Template cardOpenRevealFX;
    engine::Template cardRevealFX;
    engine::Template cardRevealSuspenseFX;
    engine::Template cardViewSparklesFX;

    ::CardRarity CardPackRarity() const { return cardPackRarity; }
    const std::shared_ptr<Trevant::UISystem::Transitions::UICardRevealTransition>& CardRevealTransition() const {
        return cardRevealTransition;
    }
    const std::shared_ptr<Trevant::UISystem::Transitions::UITransition>& CardPlaceTransition() const {
        return cardPlaceTransition;
    }
    int PackRevealRotationsCount() const { return packRevealRotationsCount; }
    const engine::Template& CardViewSparklesFX() const { return cardViewSparklesFX; }
};

// The designer asset of the pack presentations, held by the card pack manager.
class CardPackConfiguration {
public:
    static constexpr std::string_view DataFile = "cards/CardPackConfiguration.json";

    std::shared_ptr<Trevant::UISystem::Transitions::UITransition> cardPackPlaceTransition;
    std::shared_ptr<Trevant::UISystem::Transitions::UITransition> cardPlaceFastTransition;
    float allPacksFirstCardSuspenseDuration = 0.0f;
    std::vector<RarirySettings> cardPackSettings;

    // The first entry of the rarity in list order, or null.
    const RarirySettings* GetCardPackSettings(::CardRarity cardPackRarity) const;

    // From the game's data folder, the effect templates found in `templates`; a missing or broken
    // file is logged and gives no entries.
    static CardPackConfiguration Load(const engine::TemplateRegistry& templates);
    // From a JSON text; `source` names it in messages.
    static CardPackConfiguration Parse(std::string_view text, std::string_view source,
                                       const engine::TemplateRegistry* templates = nullptr);
};

}  // namespace Trevant::Features::Cards
