#include "powerups/PowerUpsUIV2Screen.h"

#include "platform/i18n/Localization.h"
#include "platform/system/CultureInfo.h"
#include "platform/system/Number.h"
#include "platform/system/Text.h"
#include "powerups/PowerUpsManager.h"

namespace {

constexpr std::string_view Placeholder = "{[x]}";

struct Description {
    const char* term;
    const char* before;
};

Description DescriptionOf(PowerUpType type) {
    switch (type) {
        case PowerUpType::Freeze: return {"POWERUP_FREEZE_DESCRIPTION", "Freeze opponents for "};
        case PowerUpType::RubberDuck: return {"POWERUP_DUCK_DESCRIPTION", "Launch"};
        case PowerUpType::Shock: return {"POWERUP_SHOCK_DESCRIPTION", "Shock opponents for "};
        case PowerUpType::Giant: return {"POWERUP_GIANT_DESCRIPTION", "Become a giant for "};
        case PowerUpType::Ghost: return {"POWERUP_GHOST_DESCRIPTION", "Become a ghost for "};
        case PowerUpType::Magnet: return {"POWERUP_MAGNET_DESCRIPTION", "Attract all coins for "};
        case PowerUpType::Wave: return {"POWERUP_WAVE_DESCRIPTION", "Ride a wave for "};
        case PowerUpType::Shark: return {"POWERUP_SHARK_DESCRIPTION", "Ride a shark for "};
        default: return {nullptr, nullptr};
    }
}

std::string ValueText(const PowerUpsManager& manager, PowerUpType type) {
    switch (type) {
        case PowerUpType::Freeze: return engine::system::Number::ToString(manager.GetFreezeTime());
        case PowerUpType::RubberDuck: return std::to_string(manager.GetRubberDuckAmount());
        case PowerUpType::Shock: return engine::system::Number::ToString(manager.GetElectricAmount());
        case PowerUpType::Giant: return engine::system::Number::ToString(manager.GetGiantTime());
        default: return engine::system::Number::ToString(manager.GetPowerUpCurrentLevelTotalEffect(type));
    }
}

}  // namespace

std::string PowerUpsUIV2Screen::GetPlaceholderReplaced(std::string_view input, std::string_view placeholder,
                                                       std::string_view replacement) {
    std::string out(input);
    if (placeholder.empty()) return out;
    for (std::size_t at = out.find(placeholder); at != std::string::npos;
         at = out.find(placeholder, at + replacement.size()))
        out.replace(at, placeholder.size(), replacement);
    return out;
}

std::string PowerUpsUIV2Screen::GetUpgradeToasterLocalizedText(PowerUpType type) {
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    const float added = manager ? manager->GetPowerUpCurrentLevelAddedEffect(type) : 0.0f;
    const std::string effect =
        engine::system::Number::ToString(added, {}, &engine::system::CultureInfo::Invariant());
    const std::string unit = PowerUpsManager::GetUpgradeUnitText(type);
    return "+" + effect + (type == PowerUpType::RubberDuck ? " " : "") + unit;
}

std::string PowerUpsUIV2Screen::GetPowerUpDescriptionText(PowerUpType type) {
    const Description description = DescriptionOf(type);
    const PowerUpsManager* manager = PowerUpsManager::Instance();
    if (!description.term || !manager) return {};
    const std::string value = ValueText(*manager, type);
    const std::string text = GetPlaceholderReplaced(engine::i18n::Localization::GetTranslation(description.term),
                                                    Placeholder, value);
    if (!engine::system::Text::IsNullOrWhiteSpace(text)) return text;
    if (type == PowerUpType::RubberDuck) return std::string(description.before) + " " + value + " ducks";
    return description.before + value + "s";
}
