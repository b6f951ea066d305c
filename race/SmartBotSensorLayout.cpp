/*
 * Loads the sensor layout from its JSON data file and registers its layer names with the engine.
 */
#include "race/SmartBotSensorLayout.h"

#include "core/utils/DataFile.h"
#include "platform/runtime/LayerMask.h"
#include "platform/runtime/Log.h"

int SmartBotSensorLayout::ApplyLayers() const {
    for (const Layer& layer : layers)
        if (layer.index >= 0 && layer.index < engine::LayerMask::kLayerCount && !layer.name.empty())
            engine::LayerMask::SetLayerName(layer.index, layer.name);
    // Looked up only after the loop above, since the racers' layer may be one it has just named;
    // an unknown name is logged and falls back to 0.
    const int layer = racerLayer.empty() ? 0 : engine::LayerMask::NameToLayer(racerLayer);
    if (layer < 0) engine::Log::Error("SmartBotSensorLayout: no layer named " + racerLayer);
    return layer < 0 ? 0 : layer;
}

SmartBotSensorLayout SmartBotSensorLayout::Load() {
    return Trevant::Common::Utils::LoadDataFile<SmartBotSensorLayout>("SmartBotSensorLayout", DataFile);
}
