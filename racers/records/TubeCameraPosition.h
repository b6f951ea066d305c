#pragma once

#include "platform/json/Json.h"
#include "racers/records/SerializableVector.h"

namespace Cameras {

// The camera's local pose over one kind of tube.
struct TubeCameraPosition {
    int tubeType = 0;
    SerializableVector position;
    SerializableVector rotation;

    SD_JSON_RECORD(TubeCameraPosition, tubeType, position, rotation)
};

}  // namespace Cameras
