#pragma once

#include "core/RemoteConfigsManager.h"
#include "core/features/FeatureManager.h"
#include "ui/records/UIRemoteConfig.h"

// The UI remote record of the remote-configs manager, or the record's defaults without one.
inline const UI::UIRemoteConfig& HudUiRecord() {
    static const UI::UIRemoteConfig defaults;
    const auto* manager = RemoteConfigs::RemoteConfigsManager::Instance();
    return manager && manager->UIRemoteConfig ? *manager->UIRemoteConfig : defaults;
}

// The emoji look of the HUD and the toasters.
inline bool EmojiOn() { return static_cast<bool>(FeatureManager::Configuration().EmojiConfig); }
