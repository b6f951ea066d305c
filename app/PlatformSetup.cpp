#include "app/PlatformSetup.h"

#include "app/CommandLine.h"
#include "app/GameLoop.h"

#include "platform/input/InputSystem.h"
#include "platform/kit/PublisherKit.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/World.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/SaveFolders.h"
#include "platform/web/Browser.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace PlatformSetup {

namespace fs = std::filesystem;

DataFolder FindDataFolder(const std::string& option, const char* environment, const fs::path& executable,
                          const fs::path& currentFolder) {
    std::error_code ec;
    auto isFolder = [&ec](const fs::path& p) { return fs::is_directory(p, ec); };
    if (!option.empty()) return {fs::path(option), isFolder(option)};
    if (environment && *environment) return {fs::path(environment), isFolder(environment)};
    if (!executable.empty()) {
        for (fs::path dir = executable.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (isFolder(dir / "data" / "remote")) return {dir / "data", true};
            if (dir == dir.root_path()) break;
        }
    }
    const fs::path local = currentFolder / "data";
    return {local, isFolder(local)};
}

bool Configure(const CommandLine& line, engine::World& world, std::string& error) {
    using engine::storage::SaveFolders;
    std::error_code pathError;
    const fs::path executable = fs::read_symlink("/proc/self/exe", pathError);
    const DataFolder data =
        FindDataFolder(line.dataDir, std::getenv("SPLASHDOWN_DATA_DIR"), executable, fs::current_path(pathError));
    if (!line.dataDir.empty() && !data.found) {
        error = "data folder '" + line.dataDir + "' was not found";
        return false;
    }
    if (!data.found)
        std::fprintf(stderr,
                     "splashdown: warning: no data folder was found (looked above '%s' and in the current folder); "
                     "the game runs without its designer data and remote records (give one with --data-dir DIR)\n",
                     executable.parent_path().string().c_str());
    SaveFolders::SetAppDataPath(data.folder);
    if (!line.remoteConfig.empty() && !fs::is_regular_file(line.remoteConfig)) {
        error = "remote-config file '" + line.remoteConfig + "' was not found";
        return false;
    }
    if (!line.input.empty() && !fs::is_regular_file(line.input)) {
        error = "input file '" + line.input + "' was not found";
        return false;
    }
    if (!line.saveDir.empty()) SaveFolders::SetSavePath(line.saveDir);
    std::error_code ec;
    fs::create_directories(SaveFolders::SavePath(), ec);
    if (ec) {
        error = "save folder '" + SaveFolders::SavePath().string() + "' cannot be made: " + ec.message();
        return false;
    }
    // Past a file-size limit the default action of this signal kills the game mid-write. Ignored,
    // the write fails with an error instead, which the store handles as it does a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    engine::storage::KeyValueStore::OpenSaveFolder();

    auto& kit = world.Service<engine::kit::PublisherKit>();
    kit.SetSaveFolder(SaveFolders::SavePath().string());
    if (!line.remoteConfig.empty()) kit.Records().SetRemoteConfigFile(line.remoteConfig);
    world.Service<engine::web::Browser>().SetLaunchEnabled(true);
    return true;
}

bool ReadInputScript(const CommandLine& line, engine::World& world, std::string& script, std::string& error) {
    script.clear();
    if (line.input.empty()) {
        const engine::storage::DataFolder data = engine::storage::DataFolder::App();
        const auto text = data.ReadText(GameLoop::DefaultInputScript);
        if (!text) {
            engine::Log::Warning(std::string("no input script given and ") + GameLoop::DefaultInputScript +
                                 " is not in the data folder " + data.Root().string() +
                                 "; the player races without touching the screen");
            return true;
        }
        script = *text;
    } else {
        std::ifstream file(line.input, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        if (!file) {
            error = "input file '" + line.input + "' cannot be read";
            return false;
        }
        script = text.str();
    }
    // Checked now, played from the race's "GO!".
    auto& input = world.Service<engine::input::InputSystem>();
    std::string message;
    const bool valid = input.LoadScript(script, &message);
    input.ClearPending();
    if (!valid) {
        error = "input file '" + (line.input.empty() ? std::string(GameLoop::DefaultInputScript) : line.input) +
                "' is not a valid input script: " + message;
        return false;
    }
    return true;
}

bool Shutdown(engine::World& world, std::string& error) {
    using engine::storage::KeyValueStore;
    world.Quit();
    const bool saved = KeyValueStore::Save();
    const auto& store = KeyValueStore::Current();
    if (saved && store.IsOpen()) return true;
    error = "the player's data could not be saved to '" + store.File().string() + "' (" + store.LastError() +
            "); what it held before this run is kept";
    return false;
}

}  // namespace PlatformSetup
