/*
 * Hands a mission report straight to the manager's active missions, and drops it when reporting is
 * off or there is no manager.
 */
#include "collection/missions/MissionsReportController.h"

#include "collection/missions/MissionsManager.h"

namespace Trevant::Features::Missions::Reporting {

void MissionsReportController::ReportMission(MissionsType type, const std::optional<Parameters>& parameters) {
    if (!IsReportingEnabled()) return;
    if (MissionsManager* manager = MissionsManager::Instance()) manager->CheckActiveMissions(type, parameters);
}

}  // namespace Trevant::Features::Missions::Reporting
