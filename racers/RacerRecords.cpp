#include "racers/RacerRecords.h"

#include "core/RemoteConfigsManager.h"
#include "core/startup/ABTestLoader.h"

namespace Controller::RacerRecords {

const Cameras::CameraPositionRemoteConfig& Camera() {
    static const Cameras::CameraPositionRemoteConfig defaults;
    const auto* manager = RemoteConfigs::RemoteConfigsManager::Instance();
    return manager && manager->CameraPositionRemoteConfig ? *manager->CameraPositionRemoteConfig : defaults;
}

const GeneralConfig& General() {
    static const GeneralConfig defaults;
    const auto* loader = ABTestLoader::Instance();
    return loader ? loader->generalConfig : defaults;
}

const MiscImprovementsConfig& MiscImprovements() {
    static const MiscImprovementsConfig defaults;
    const auto* loader = ABTestLoader::Instance();
    return loader ? loader->miscImprovementsConfig : defaults;
}

}  // namespace Controller::RacerRecords
