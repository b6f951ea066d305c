#pragma once

#include <filesystem>
#include <string>

#include "app/Session.h"

struct CommandLine;
namespace engine {
class World;
}

// Points the platform's stores at the player's folders before the game starts, and flushes them
// when it ends. Tests skip this, so nothing they do reaches a real folder.
namespace PlatformSetup {
// The designer data folder: the --data-dir option when given; else SPLASHDOWN_DATA_DIR when set;
// else the first data/ folder holding remote/ in the executable's folder or above it; else
// data/ of the current folder. `found` is false when the folder chosen does not exist.
struct DataFolder {
    std::filesystem::path folder;
    bool found = false;
};
DataFolder FindDataFolder(const std::string& option, const char* environment, const std::filesystem::path& executable,
                          const std::filesystem::path& currentFolder);
// False, with `error` set, when the options cannot be honoured (a remote-config file or data folder
// that is not there, none found, a save folder that cannot be made). A damaged save that the store
// set aside is reported on the error stream; the game goes on with a new one.
bool Configure(const CommandLine& line, engine::World& world, std::string& error);
// The text of the player's input script: the --input file, else the default script of the data
// folder (empty, with a warning, when the data folder has none: the player then only slides).
// False, with `error` set, when the file cannot be read or is not a valid input script.
bool ReadInputScript(const CommandLine& line, engine::World& world, std::string& script, std::string& error);
// The --session script: the file when it is one, else that path in the data folder. False, with
// `error` set, when neither can be read or the text is not a session script.
bool ReadSessionScript(const CommandLine& line, Session::Script& script, std::string& error);
// Quits the world and flushes the store. False, with `error` set, when the store could not be
// opened or the flush failed: the run's values are then lost, and the executable says so.
bool Shutdown(engine::World& world, std::string& error);
}  // namespace PlatformSetup
