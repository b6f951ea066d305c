#include "core/haptic/HapticsSettings.h"

#include <string>

#include "platform/runtime/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/system/Format.h"

namespace Haptic {

HapticsSettings HapticsSettings::Load() {
    HapticsSettings settings;
    const engine::storage::DataFolder data = engine::storage::DataFolder::App();
    const auto text = data.ReadText(DataFile);
    if (!text) {
        engine::Log::Error(engine::system::Format("HapticsSettings: {0} not found in the data folder {1}.",
                                                  std::string(DataFile), data.Root().string()));
        return settings;
    }
    const engine::json::ReadResult result = engine::json::Json::FromJson(*text, settings);
    if (!result) {
        engine::Log::Error(engine::system::Format("HapticsSettings: {0} is unreadable: {1}", std::string(DataFile),
                                                  result.message));
        return HapticsSettings{};
    }
    return settings;
}

}  // namespace Haptic
