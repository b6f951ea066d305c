#pragma once

#include <optional>
#include <string>
#include <vector>

// The executable's options. Unknown flags and bad values are reported, never guessed at.
struct CommandLine {
    int frames = 100;
    int seed = 1;
    std::string saveDir;       // empty: the user's data folder
    std::string remoteConfig;  // empty: the bundled data/remote records
    std::string input;         // empty: no scripted touches
    std::string dataDir;       // empty: found from the executable's location
    std::string session;       // empty: one cup, as before; else a session script
    int stopAtFrame = 0;       // > 0: the process ends at once at that frame, as a kill would
    bool help = false;
    bool debugConsole = false;  // the developer tools: off unless asked for

    // Parses argv[1..]; on failure returns nothing and sets `error` to the message to print.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
