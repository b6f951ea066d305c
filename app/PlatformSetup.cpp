#include "app/PlatformSetup.h"

#include "app/CommandLine.h"

#include "platform/kit/PublisherKit.h"
#include "platform/runtime/World.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFolders.h"
#include "platform/web/Browser.h"

#include <filesystem>
#include <system_error>

namespace PlatformSetup {

bool Configure(const CommandLine& line, engine::World& world, std::string& error) {
    namespace fs = std::filesystem;
    using engine::storage::SaveFolders;
    if (!line.remoteConfig.empty() && !fs::is_regular_file(line.remoteConfig)) {
        error = "remote-config file '" + line.remoteConfig + "' was not found";
        return false;
    }
    if (!line.saveDir.empty()) SaveFolders::SetSavePath(line.saveDir);
    std::error_code ec;
    fs::create_directories(SaveFolders::SavePath(), ec);
    if (ec) {
        error = "save folder '" + SaveFolders::SavePath().string() + "' cannot be made: " + ec.message();
        return false;
    }
    engine::storage::KeyValueStore::OpenSaveFolder();

    auto& kit = world.Service<engine::kit::PublisherKit>();
    kit.SetSaveFolder(SaveFolders::SavePath().string());
    if (!line.remoteConfig.empty()) kit.Records().SetRemoteConfigFile(line.remoteConfig);
    world.Service<engine::web::Browser>().SetLaunchEnabled(true);
    return true;
}

void Shutdown(engine::World& world) {
    world.Quit();
    engine::storage::KeyValueStore::Save();
}

}  // namespace PlatformSetup
