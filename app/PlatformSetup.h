#pragma once

#include <string>

struct CommandLine;
namespace engine {
class World;
}

// Points the platform's stores at the player's folders before the game starts, and flushes them
// when it ends. Tests skip this, so nothing they do reaches a real folder.
namespace PlatformSetup {
// False, with `error` set, when the options cannot be honoured (a remote-config file that is not
// there, a save folder that cannot be made).
bool Configure(const CommandLine& line, engine::World& world, std::string& error);
// Queues the --input script's touches, counted in frames from now (nothing without the option).
// False, with `error` set, when the file cannot be read or is not a valid input script.
bool PlayInputScript(const CommandLine& line, engine::World& world, std::string& error);
// Quits the world and flushes the store. False, with `error` set, when the store could not be
// opened or the flush failed: the run's values are then lost, and the executable says so.
bool Shutdown(engine::World& world, std::string& error);
}  // namespace PlatformSetup
