#pragma once

#include <memory>

#include "core/SingletonMB.h"
#include "core/records/GameCoreRemoteConfig.h"
#include "course/records/LevelsRemoteConfig.h"
#include "race/records/ReviveRemoveConfig.h"
#include "racers/records/CameraPositionRemoteConfig.h"
#include "ui/records/UIRemoteConfig.h"

namespace RemoteConfigs {

// Holds the older remote records, read once when the manager is created and fixed for the run.
class RemoteConfigsManager : public SingletonMB<RemoteConfigsManager> {
public:
    std::shared_ptr<::LevelsRemoteConfig> LevelsRemoteConfig;
    std::shared_ptr<Cameras::CameraPositionRemoteConfig> CameraPositionRemoteConfig;
    std::shared_ptr<Game::GameCoreRemoteConfig> GameCoreRemoteConfig;
    std::shared_ptr<Revive::ReviveRemoveConfig> ReviveRemoveConfig;
    std::shared_ptr<UI::UIRemoteConfig> UIRemoteConfig;

protected:
    void Awake() override;
};

}  // namespace RemoteConfigs
