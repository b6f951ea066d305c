/*
 * Turns the argument list into a CommandLine, starting from the defaults in the struct. Parse
 * walks the list once and sorts flags into switches, text options and number options, the last
 * checked by ParseInt. The first fault ends the walk with a message and no result.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace {

// The whole text must be one number: "12x" fails because reading stops before the end, and empty
// text or a value too big for an int fails through the error code. On failure `out` keeps its old
// value.
bool ParseInt(const std::string& text, int minimum, int& out) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < minimum) return false;
    out = value;
    return true;
}

}  // namespace

// The defaults quoted here are plain text and have to be kept in step with the struct's
// initialisers, such as 100 frames and seed 1.
const char* CommandLine::Usage() {
    return "splashdown: a slide-racing game, run headless on a simulated clock: it starts up, opens the main\n"
           "menu, plays one race with the player's touches from an input script and returns to the main menu\n"
           "usage: splashdown [--frames N] [--seed S] [--save-dir DIR] [--data-dir DIR] [--remote-config FILE]\n"
           "                  [--input FILE] [--debug-console] [--session FILE [--stop-at-frame N]] [--help]\n"
           "  --frames N            frames to run on the main menu after the race (default 100)\n"
           "  --seed S              seed of the random generator (default 1)\n"
           "  --save-dir DIR        folder of the saved progress (default: the user's data folder)\n"
           "  --data-dir DIR        designer data folder (default: SPLASHDOWN_DATA_DIR, else the data/ folder\n"
           "                        found from the executable's location upwards, else ./data)\n"
           "  --remote-config FILE  remote records to use instead of data/remote\n"
           "  --input FILE          JSON input script of the player's touches, played from the race's \"GO!\"\n"
           "                        (default: input/DefaultRace.json of the data folder)\n"
           "  --debug-console       switch on the debug consoles and their cheats (off by default)\n";
}

// A repeated option overwrites the earlier one. --help does not end the walk, so a bad option
// after it is still reported.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help" || flag == "-h") {
            line.help = true;
            continue;
        }
        if (flag == "--debug-console") {
            line.debugConsole = true;
            continue;
        }
        if (flag == "--save-dir" || flag == "--remote-config" || flag == "--input" || flag == "--data-dir" ||
            flag == "--session") {
            // The next argument is taken as the value whatever it looks like, even with leading
            // dashes. An empty one is refused because an empty field stands for the default.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "option '" + flag + "' needs a value";
                return std::nullopt;
            }
            // The last arm catches whatever is not named before it, so a new text option needs its
            // own arm or it would land in remoteConfig.
            std::string& target = flag == "--save-dir"  ? line.saveDir
                                  : flag == "--input"   ? line.input
                                  : flag == "--data-dir" ? line.dataDir
                                  : flag == "--session"  ? line.session
                                                         : line.remoteConfig;
            target = args[++i];
            continue;
        }
        int* target = nullptr;
        int minimum = 0;
        if (flag == "--frames") {
            target = &line.frames;
        } else if (flag == "--stop-at-frame") {
            target = &line.stopAtFrame;
        } else if (flag == "--seed") {
            target = &line.seed;
            // The lowest int, written as a difference because 2147483648 does not fit an int.
            // Being other than 0, it also drops "of at least 0" from the error message.
            minimum = -2147483647 - 1;
        } else {
            error = "unknown option '" + flag + "'";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "option '" + flag + "' needs a value";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (!ParseInt(value, minimum, *target)) {
            error = "option '" + flag + "' needs a whole number" + (minimum == 0 ? " of at least 0" : "") +
                    ", not '" + value + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the two options may come in either order. A value of 0 counts
    // as not given.
    if (line.stopAtFrame > 0 && line.session.empty()) {
        error = "option '--stop-at-frame' goes with '--session'";
        return std::nullopt;
    }
    return line;
}
