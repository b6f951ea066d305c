#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/system/EnumTable.h"

#include "cards/CardData.h"
#include "collection/missions/MissionsReportParamType.h"
#include "collection/missions/MissionsType.h"
#include "core/currency/CurrencyType.h"
#include "core/features/FeatureManager.h"
#include "core/ftue/FlowController.h"

namespace Trevant::Features::Missions::Reporting {

// The single entry through which the game reports mission events: race flow, racers, the wallet,
// cards, power-ups, cups, the shop and the settings popup call it with a kind and its parameters.
class MissionsReportController {
public:
    MissionsReportController() = delete;

    using Parameters = std::map<MissionsReportParamType, std::string>;

    // The first-time flow has reached its Missions step.
    static bool IsFlowReached() {
        const FTUE::FlowController* flow = FTUE::FlowController::Instance();
        return flow && flow->IsFeatureFlowEnabled(FTUE::Feature::Missions);
    }

    // Missions are on and the first-time flow has reached its Missions step; reports made before
    // are lost.
    static bool IsReportingEnabled() { return static_cast<bool>(FeatureManager::Configuration().Missions) && IsFlowReached(); }

    // Counted at once against the active missions of the missions manager; nothing is queued.
    static void ReportMission(MissionsType type, const std::optional<Parameters>& parameters = std::nullopt);

    // A mission event about one card, fanned out: Collect_Cards (a card revealed from a pack) with
    // the card's kind, then the kind's own collect event; Upgrade_Card (after the level has risen)
    // with the kind, Upgrade_Card_Level with kind and level, then the kind's own upgrade and level
    // events. Currency and ads-free cards get only the general reports; other types are ignored.
    static void ReportCardMission(MissionsType type, const Trevant::Features::Cards::CardData& cardData) {
        if (type != MissionsType::Collect_Cards && type != MissionsType::Upgrade_Card) return;
        const CardType kind = cardData.Settings().type;
        const Parameters kindParameter{{MissionsReportParamType::Card_Type, engine::system::Enum<CardType>::ToString(kind)}};
        const std::string level = std::to_string(cardData.Level());
        ReportMission(type, kindParameter);
        if (type == MissionsType::Upgrade_Card) {
            Parameters kindAndLevel = kindParameter;
            kindAndLevel[MissionsReportParamType::Card_level] = level;
            ReportMission(MissionsType::Upgrade_Card_Level, kindAndLevel);
        }
        struct KindEvents {
            CardType kind;
            MissionsType collect, upgrade, upgradeLevel;
        };
        static constexpr KindEvents kinds[] = {
            {CardType::Character, MissionsType::Collect_Characters, MissionsType::Upgrade_Characters,
             MissionsType::Upgrade_Characters_Level},
            {CardType::Floatie, MissionsType::Collect_Floaties, MissionsType::Upgrade_Floaties,
             MissionsType::Upgrade_Floaties_Level},
            {CardType::Glider, MissionsType::Collect_Gliders, MissionsType::Upgrade_Gliders,
             MissionsType::Upgrade_Gliders_Level},
        };
        for (const KindEvents& events : kinds) {
            if (events.kind != kind) continue;
            if (type == MissionsType::Collect_Cards) {
                ReportMission(events.collect);
            } else {
                ReportMission(events.upgrade);
                ReportMission(events.upgradeLevel, Parameters{{MissionsReportParamType::Card_level, level}});
            }
        }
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
