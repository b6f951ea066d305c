#pragma once

#include <string>
#include <vector>

namespace engine::web {

// Opening a page in the system browser. Every request is recorded. A browser is launched only
// when launching is switched on (the executable does it; tests and servers never), a display
// exists and the URL is http or https; the program is started directly, never through a shell.
class Browser {
public:
    // False when the URL is refused (not http or https).
    bool OpenURL(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return opened_; }
    int Launches() const { return launches_; }
    void SetLaunchEnabled(bool enabled) { launchEnabled_ = enabled; }

private:
    std::vector<std::string> opened_;
    bool launchEnabled_ = false;
    int launches_ = 0;
};

}  // namespace engine::web
