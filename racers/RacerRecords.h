#pragma once

#include "race/records/GeneralConfig.h"
#include "race/records/MiscImprovementsConfig.h"
#include "racers/records/CameraPositionRemoteConfig.h"

// The remote records that racers read, or their defaults while the manager that holds a record
// does not exist. Each call looks the manager up, so per-step code reads them once up front.
namespace Controller::RacerRecords {

// RemoteConfigsManager's camera record.
const Cameras::CameraPositionRemoteConfig& Camera();
// The start-up loader's records.
const GeneralConfig& General();
const MiscImprovementsConfig& MiscImprovements();

}  // namespace Controller::RacerRecords
