/*
 * Draws what a generic mission is about, such as a cup, power-up, card or level, from the
 * managers' current data. GetGenericParam picks a helper by mission type, and the result is
 * returned as text for MissionsData to store. An empty text means nothing was found; MissionsData
 * treats it as not yet drawn and asks again on the next activation.
 */
#include "collection/missions/MissionsGenericParams.h"

#include <algorithm>

#include "cards/CardManager.h"
#include "modes/CupManager.h"
#include "platform/system/EnumTable.h"
#include "powerups/PowerUpsManager.h"

namespace Trevant::Features::Missions {

namespace {

using Trevant::Features::Cards::CardManager;

std::string RandomUnlockedPowerUp(MissionsType type) {
    PowerUpsManager* powerUps = PowerUpsManager::Instance();
    if (!powerUps) return {};
    if (!PowerUpsManager::IsV2()) return powerUps->GetRandomPowerUp();
    // A use is reported under the type's name, an unlock under the power-up's shown name.
    if (type == MissionsType::Use_Powerup) {
        const PowerUpType drawn = powerUps->GetRandomPowerUpV2();
        // None becomes an empty text, so its name is not stored as if it were a power-up to use.
        return drawn == PowerUpType::None ? std::string()
                                          : std::string(engine::system::Enum<PowerUpType>::NameOf(drawn));
    }
    return powerUps->GetRandomUnlockedPowerUpV2Name();
}

// Serves both the draw and IsMissionSolvable, so the two agree on what can be upgraded.
std::string UpgradablePowerUp(int levels, bool isGenericParam) {
    PowerUpsManager* powerUps = PowerUpsManager::Instance();
    if (!powerUps) return {};
    return PowerUpsManager::IsV2() ? powerUps->GetUpgradablePowerUpV2(levels, isGenericParam)
                                   : powerUps->GetUpgradablePowerUp(levels, isGenericParam);
}

// An unlocked card of the kind other than the selected one when there is one.
std::string OtherCardName(CardType kind) {
    const CardManager* cards = CardManager::Instance();
    if (!cards) return {};
    const CardManager::Card selected = cards->GetSelectedCard(kind);
    const CardManager::Card drawn = cards->GetRandomUnlockedCard(kind, selected ? selected->Settings().name : "");
    return drawn ? drawn->Settings().name : std::string();
}

std::string LevelParam(CardType kind, bool anyKind) {
    const CardManager* cards = CardManager::Instance();
    const CardManager::Card highest = cards ? cards->GetHighestLevelUnlockedCard(kind, anyKind) : nullptr;
    // At least 2: a highest level of 5 gives "5", while level 1, no unlocked card or no card
    // manager gives "2". Level missions therefore do not get an empty parameter.
    return std::to_string(std::max(2, highest ? highest->Level() : 0));
}

}  // namespace

// The value, the mission's goal when MissionsData calls, matters only to Upgrade_Powerup. Types
// not listed have no parameter and give an empty text.
std::string MissionsGenericParams::GetGenericParam(MissionsType missionsType, int value) {
    switch (missionsType) {
        case MissionsType::Complete_Cup: {
            const CupManager* cups = CupManager::Instance();
            return cups ? cups->GetNextCupName() : std::string();
        }
        case MissionsType::Unlock_Powerup:
        case MissionsType::Use_Powerup: return RandomUnlockedPowerUp(missionsType);
        case MissionsType::Upgrade_Powerup: return UpgradablePowerUp(value, true);
        case MissionsType::WinRace_Character:
        case MissionsType::Collect_Characters:
        case MissionsType::Upgrade_Characters: return OtherCardName(CardType::Character);
        case MissionsType::WinRace_Floatie:
        case MissionsType::Collect_Floaties:
        case MissionsType::Upgrade_Floaties: return OtherCardName(CardType::Floatie);
        case MissionsType::WinRace_Glider:
        case MissionsType::Collect_Gliders:
        case MissionsType::Upgrade_Gliders: return OtherCardName(CardType::Glider);
        case MissionsType::Upgrade_Characters_Level: return LevelParam(CardType::Character, false);
        case MissionsType::Upgrade_Floaties_Level: return LevelParam(CardType::Floatie, false);
        case MissionsType::Upgrade_Gliders_Level: return LevelParam(CardType::Glider, false);
        case MissionsType::Upgrade_Card_Level: return LevelParam(CardType::Character, true);
        default: return {};
    }
}

bool MissionsGenericParams::IsMissionSolvable(MissionsType missionsType, int value, bool isGenericParam) {
    // Only upgrading a power-up can be impossible; other types pass without a look at the
    // managers. Without a power-up manager the helper returns an empty text, so an upgrade mission
    // counts as unsolvable.
    if (missionsType != MissionsType::Upgrade_Powerup) return true;
    return !UpgradablePowerUp(value, isGenericParam).empty();
}

}  // namespace Trevant::Features::Missions
