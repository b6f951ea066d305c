#pragma once

#include "platform/runtime/World.h"
#include "platform/web/WebHeaders.h"
#include "platform/web/WebRequest.h"
#include "platform/web/WebResponse.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::web {

// A canned answer for a URL, served instead of the network.
struct ScriptedResponse {
    long status = 200;
    WebHeaders headers;
    std::string body;
    int delayFrames = 0;        // answered this many frames later (at least the next frame)
    double delaySeconds = 0.0;  // and not before this much real time has passed
    bool connectionError = false;
    std::string error = "Cannot connect to destination host";
};

struct LoggedRequest {
    std::string method;
    std::string url;
    WebHeaders headers;
    double timeoutSeconds = 0.0;
    bool scripted = false;
};

// The world's web service: World::Current()->Service<WebClient>(). Runs each request on a worker
// thread and hands the answer back in the main-thread-work phase. Only http and https URLs are
// fetched. Tests script answers per URL, read the request log and can keep the client off the
// network (unscripted requests then fail as connection errors). Requests still running when the
// client goes away are cancelled and never answered; the teardown does not wait for them (a
// worker stuck connecting or waiting for headers ends on its own, at its timeout at the latest).
class WebClient {
public:
    explicit WebClient(World& world);
    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    void Send(const std::shared_ptr<WebRequest>& request);
    std::size_t InFlight() const { return inFlight_.size(); }

    // Web views load https pages of these hosts (and their subdomains) only.
    void AllowWebViewHost(std::string host);
    bool IsWebViewUrlAllowed(std::string_view url) const;

    // Test controls.
    void Script(std::string url, ScriptedResponse response);
    void ClearScript(std::string_view url);
    void ClearScripts() { scripts_.clear(); }
    void SetNetworkAccess(bool allowed) { networkAccess_ = allowed; }
    bool NetworkAccess() const { return networkAccess_; }
    const std::vector<LoggedRequest>& RequestLog() const { return log_; }

private:
    struct Waiting {
        std::shared_ptr<WebRequest> request;
        WebResponse response;
        int dueFrame = 0;
        double dueRealtime = 0.0;
    };
    // Shared with the worker threads, which may outlive the client.
    struct WorkerShared;
    void OnFrame();
    void Answer(const std::shared_ptr<WebRequest>& request, WebResponse response);

    World& world_;
    PhaseHandle phase_;
    std::map<std::string, ScriptedResponse, std::less<>> scripts_;
    std::vector<std::string> allowedHosts_;
    bool networkAccess_ = true;
    std::vector<LoggedRequest> log_;
    std::vector<Waiting> waiting_;
    std::map<std::uint64_t, std::shared_ptr<WebRequest>> inFlight_;
    std::uint64_t nextId_ = 1;
    std::shared_ptr<WorkerShared> shared_;
};

}  // namespace engine::web
