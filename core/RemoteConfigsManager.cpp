/*
 * Fills the manager's record pointers once, at creation.
 */
#include "core/RemoteConfigsManager.h"

namespace RemoteConfigs {

void RemoteConfigsManager::Awake() {
    // The base goes first so that this instance is registered before the records are read.
    SingletonMB<RemoteConfigsManager>::Awake();
    // The leading :: names the type, which the member of the same name hides here.
    LevelsRemoteConfig = RemoteConfig::GetItemOrDefault<::LevelsRemoteConfig>();
    CameraPositionRemoteConfig = RemoteConfig::GetItemOrDefault<Cameras::CameraPositionRemoteConfig>();
    GameCoreRemoteConfig = RemoteConfig::GetItemOrDefault<Game::GameCoreRemoteConfig>();
    ReviveRemoveConfig = RemoteConfig::GetItemOrDefault<Revive::ReviveRemoveConfig>();
    UIRemoteConfig = RemoteConfig::GetItemOrDefault<UI::UIRemoteConfig>();
}

}  // namespace RemoteConfigs
