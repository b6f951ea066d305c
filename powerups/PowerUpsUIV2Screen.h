#pragma once

#include <string>
#include <string_view>

#include "powerups/PowerUpType.h"
#include "ui/views/UIScreen.h"

// The power-up tab of the second power-up system. So far it holds the texts of its toasters; the
// tiles, the upgrade button and the selection roulette come next.
class PowerUpsUIV2Screen : public Trevant::UISystem::UIScreen {
public:
    engine::TypeKey Type() const override { return engine::TypeKey::Of<PowerUpsUIV2Screen>(); }

    // The effect the current level added, e.g. "+0.5s" or "+1 duck".
    static std::string GetUpgradeToasterLocalizedText(PowerUpType type);
    // The translated description with its value; the built-in English text when the translation is blank.
    static std::string GetPowerUpDescriptionText(PowerUpType type);
    // `input` with every `placeholder` replaced; unchanged without one.
    static std::string GetPlaceholderReplaced(std::string_view input, std::string_view placeholder,
                                              std::string_view replacement);
};
