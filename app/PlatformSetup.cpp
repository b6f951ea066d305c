/*
 * Prepares the process before the game runs and saves at its end. Configure finds the data folder,
 * checks files named on the command line, opens the save and sets up the services. The script
 * readers then load input and session text, which may come from that data folder, so they belong
 * after it. Shutdown quits the world and writes the store. Failures are reported by returning
 * false with a message in error.
 */
#include "app/PlatformSetup.h"

#include "app/CommandLine.h"
#include "app/GameLoop.h"

#include "debug/DebugConsoleSettings.h"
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

// Tries the option, the environment, the folders above the executable, then the current folder. An
// explicit choice is final: a wrong option or variable comes back with found false and does not
// fall through to another folder, so a typing mistake cannot start the game on other data.
DataFolder FindDataFolder(const std::string& option, const char* environment, const fs::path& executable,
                          const fs::path& currentFolder) {
    std::error_code ec;
    auto isFolder = [&ec](const fs::path& p) { return fs::is_directory(p, ec); };
    if (!option.empty()) return {fs::path(option), isFolder(option)};
    if (environment && *environment) return {fs::path(environment), isFolder(environment)};
    if (!executable.empty()) {
        // Walks up from the executable. For /opt/game/bin/app it tests /opt/game/bin/data/remote,
        // then /opt/game/data/remote, and returns /opt/game/data if that one matches. Asking for
        // remote inside data helps to keep an unrelated data folder from being taken.
        for (fs::path dir = executable.parent_path(); !dir.empty(); dir = dir.parent_path()) {
            if (isFolder(dir / "data" / "remote")) return {dir / "data", true};
            // The parent of the root is the root itself, so without this the loop would not end.
            if (dir == dir.root_path()) break;
        }
    }
    const fs::path local = currentFolder / "data";
    return {local, isFolder(local)};
}

bool Configure(const CommandLine& line, engine::World& world, std::string& error) {
    using engine::storage::SaveFolders;
    std::error_code pathError;
    // Linux's link to the running program. If it cannot be read, the path is empty and the upward
    // search is skipped.
    const fs::path executable = fs::read_symlink("/proc/self/exe", pathError);
    const char* environment = std::getenv("SPLASHDOWN_DATA_DIR");
    const DataFolder data = FindDataFolder(line.dataDir, environment, executable, fs::current_path(pathError));
    if (!data.found) {
        // Mirrors the order of FindDataFolder, so the message names the source that was actually
        // used.
        if (!line.dataDir.empty()) {
            error = "data folder '" + line.dataDir + "' was not found";
        } else if (environment && *environment) {
            error = "data folder '" + std::string(environment) + "' (SPLASHDOWN_DATA_DIR) was not found";
        } else {
            // Every course comes from the designer data: the built-in defaults have none to race on.
            error = "no data folder was found: looked for data/remote/ in '" + executable.parent_path().string() +
                    "' and the folders above it, and for data/ in the current folder; give the game its data/ "
                    "with --data-dir DIR or SPLASHDOWN_DATA_DIR=DIR (without it there is no course to race on)";
        }
        return false;
    }
    SaveFolders::SetAppDataPath(data.folder);
    // Both file checks come before the save folder is made, so a mistyped path ends the start
    // without creating it.
    if (!line.remoteConfig.empty() && !fs::is_regular_file(line.remoteConfig)) {
        error = "remote-config file '" + line.remoteConfig + "' was not found";
        return false;
    }
    if (!line.input.empty() && !fs::is_regular_file(line.input)) {
        error = "input file '" + line.input + "' was not found";
        return false;
    }
    if (!line.saveDir.empty()) SaveFolders::SetSavePath(line.saveDir);
    DebugConsoleSettings::SetEnabled(line.debugConsole);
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
    const auto& store = engine::storage::KeyValueStore::Current();
    if (!store.SetAsideFile().empty())
        std::fprintf(stderr,
                     "splashdown: warning: the saved progress in '%s' could not be read (%s); it was set aside, as it "
                     "was, in '%s' and a new save was started\n",
                     store.File().string().c_str(), store.SetAsideReason().c_str(), store.SetAsideFile().string().c_str());

    auto& kit = world.Service<engine::kit::PublisherKit>();
    kit.SetSaveFolder(SaveFolders::SavePath().string());
    if (!line.remoteConfig.empty()) kit.Records().SetRemoteConfigFile(line.remoteConfig);
    world.Service<engine::web::Browser>().SetLaunchEnabled(true);
    return true;
}

// Leaves the text in script for the caller. A file named on the command line must be readable, but
// a missing default script is only logged, and the result is true with script empty.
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
    // Loading served only to validate. What it queued is dropped whether or not the script was
    // valid, so nothing plays before the race.
    input.ClearPending();
    if (!valid) {
        error = "input file '" + (line.input.empty() ? std::string(GameLoop::DefaultInputScript) : line.input) +
                "' is not a valid input script: " + message;
        return false;
    }
    return true;
}

bool ReadSessionScript(const CommandLine& line, Session::Script& script, std::string& error) {
    std::optional<std::string> text;
    // A file on disk wins over one of the same name in the data folder. If it exists but cannot be
    // opened, text stays unset and the data folder is not tried.
    if (fs::is_regular_file(line.session)) {
        std::ifstream file(line.session, std::ios::binary);
        std::stringstream read;
        read << file.rdbuf();
        if (file) text = read.str();
    } else {
        text = engine::storage::DataFolder::App().ReadText(line.session);
    }
    if (!text) {
        error = "session file '" + line.session + "' cannot be read (neither here nor in the data folder)";
        return false;
    }
    std::string message;
    if (!Session::Parse(*text, script, message)) {
        error = "session file '" + line.session + "' is not a session script: " + message;
        return false;
    }
    return true;
}

bool Shutdown(engine::World& world, std::string& error) {
    using engine::storage::KeyValueStore;
    // Quitting comes first, so that what is stored while the world quits is part of the save.
    world.Quit();
    const bool saved = KeyValueStore::Save();
    const auto& store = KeyValueStore::Current();
    // A successful Save is not enough: the store must also be open for the run to count as saved.
    if (saved && store.IsOpen()) return true;
    error = "the player's data could not be saved to '" + store.File().string() + "' (" + store.LastError() +
            "); what it held before this run is kept";
    return false;
}

}  // namespace PlatformSetup
