#pragma once

#include <map>
#include <optional>
#include <string>

#include "collection/missions/MissionsReportParamType.h"
#include "collection/missions/MissionsType.h"
#include "core/currency/CurrencyType.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"

namespace Trevant::Features::Missions::Reporting {

// The single entry through which the game reports mission events. Started here with the members
// the wallet needs; the counting against the active missions belongs to the missions manager.
class MissionsReportController {
public:
    MissionsReportController() = delete;

    using Parameters = std::map<MissionsReportParamType, std::string>;

    // Missions are on and the first-time flow has reached its Missions step; reports made before
    // are lost.
    static bool IsReportingEnabled() {
        if (!static_cast<bool>(FeatureManager::Configuration().Missions)) return false;
        const FTUE::FlowController* flow = FTUE::FlowController::Instance();
        return flow && flow->IsFeatureFlowEnabled(FTUE::Feature::Missions);
    }

    static void ReportMission(MissionsType type, const std::optional<Parameters>& parameters = std::nullopt) {
        if (!IsReportingEnabled()) return;
        (void)type;
        (void)parameters;
    }

    // A gain of gems counts as Gems, of coins as Coins; other currencies are ignored.
    static void ReportCurrencyMission(::CurrencyType currency, const Parameters& parameters) {
        switch (currency) {
            case ::CurrencyType::Gems: ReportMission(MissionsType::Gems, parameters); break;
            case ::CurrencyType::Coins: ReportMission(MissionsType::Coins, parameters); break;
            default: break;
        }
    }
};

}  // namespace Trevant::Features::Missions::Reporting
