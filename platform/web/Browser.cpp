/*
 * Hands http and https addresses to the desktop's xdg-open helper as a child process and keeps a
 * history of what was asked for.
 */
#include "platform/web/Browser.h"

#include "platform/runtime/Log.h"
#include "platform/web/WebUrl.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

extern char** environ;

namespace engine::web {

bool Browser::OpenURL(const std::string& url) {
    opened_.push_back(url);
    if (!WebUrl::Parse(url)) {
        Log::Warning("Only http and https URLs are opened in the browser: " + url);
        return false;
    }
    const char* display = std::getenv("DISPLAY");
    // Still true without a launch: the result tells only whether the URL parsed, so a failed spawn
    // returns true as well.
    if (!launchEnabled_ || !display || !*display) return true;
    std::string program = "xdg-open";
    // The argument array needs writable strings, hence copies that live until the spawn call
    // returns.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("The browser could not be started for " + url);
        return true;
    }
    ++launches_;
    // Reap the helper so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace engine::web
