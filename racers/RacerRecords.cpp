/*
 * Gives racers one place to read remote records by reference. The camera record falls back to
 * defaults here; the other two calls forward to the start-up loader.
 */
#include "racers/RacerRecords.h"

#include "core/RemoteConfigsManager.h"
#include "core/startup/ABTestLoader.h"

namespace Controller::RacerRecords {

const Cameras::CameraPositionRemoteConfig& Camera() {
    // Static, so the returned reference stays valid after the call.
    static const Cameras::CameraPositionRemoteConfig defaults;
    const auto* manager = RemoteConfigs::RemoteConfigsManager::Instance();
    // Covers both a missing manager and a manager without the record.
    return manager && manager->CameraPositionRemoteConfig ? *manager->CameraPositionRemoteConfig : defaults;
}

const GeneralConfig& General() { return ABTestLoader::GeneralConfigRecord(); }

const MiscImprovementsConfig& MiscImprovements() { return ABTestLoader::MiscImprovementsRecord(); }

}  // namespace Controller::RacerRecords
