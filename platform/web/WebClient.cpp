/*
 * Carries each request from Send to its answer along one of two routes that meet in OnFrame.
 * Refused, scripted and offline requests wait in a list with a ready-made response and a due frame
 * and time; the others go to a detached worker that posts its result under a mutex. OnFrame
 * collects both kinds and completes the requests on the main thread. Workers see only a copy of
 * the request data and the shared block; the client's own maps, lists and log have no lock and
 * belong to the main thread.
 */
#include "platform/web/WebClient.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/web/HttpTransport.h"
#include "platform/web/WebUrl.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

namespace engine::web {

namespace {

// Uses the transport's threshold of 400 for protocol errors. A scripted connection error ignores
// the script's status, headers and body.
WebResponse FromScript(const ScriptedResponse& script) {
    WebResponse out;
    if (script.connectionError) {
        out.result = WebResult::ConnectionError;
        out.error = script.error;
        return out;
    }
    out.status = script.status;
    out.headers = script.headers;
    out.body = script.body;
    if (script.status >= 400) {
        out.result = WebResult::ProtocolError;
        out.error = "HTTP/1.1 " + std::to_string(script.status);
    } else {
        out.result = WebResult::Success;
    }
    return out;
}

WebResponse ConnectionFailure(std::string error) {
    WebResponse out;
    out.result = WebResult::ConnectionError;
    out.error = std::move(error);
    return out;
}

}  // namespace

struct WebClient::WorkerShared {
    struct Finished {
        // Key into inFlight_. The worker carries this number instead of the request, so it never
        // holds or releases a WebRequest off the main thread.
        std::uint64_t id;
        WebResponse response;
    };
    std::atomic<bool> cancel{false};
    std::mutex mutex;
    std::vector<Finished> finished;  // guarded by mutex
};

WebClient::WebClient(World& world) : world_(world), shared_(std::make_shared<WorkerShared>()) {
    phase_ = world_.AddPhaseCallback(FramePhase::MainThreadWork, [this] { OnFrame(); });
}

WebClient::~WebClient() {
    // The callback captured this, so it must be unregistered before the members are destroyed.
    world_.RemovePhaseCallback(phase_);
    // Abandons the workers: each holds what it needs, a download in progress stops at once.
    shared_->cancel = true;
}

void WebClient::Send(const std::shared_ptr<WebRequest>& request) {
    if (!request || request->sent_) return;
    // Set before a route is chosen, so a request enters one route once. The order below also
    // matters: a URL that does not parse fails even if it is scripted, and a script is served even
    // with network access off.
    request->sent_ = true;
    const auto script = scripts_.find(request->url_);
    log_.push_back(LoggedRequest{request->method_, request->url_, request->headers_, request->timeoutSeconds_,
                                 script != scripts_.end()});
    const int nextFrame = Time::frameCount() + 1;
    const double now = Time::realtimeSinceStartupAsDouble();
    if (!WebUrl::Parse(request->url_)) {
        waiting_.push_back(Waiting{request, ConnectionFailure("Only http and https URLs are supported: " + request->url_), nextFrame, now});
        return;
    }
    if (script != scripts_.end()) {
        const ScriptedResponse& s = script->second;
        // Both limits must be met. A delay of 0 frames counts as 1, so a request sent in frame 10
        // is answered in frame 11 at the earliest, and with a delay of 3 in frame 13. Negative
        // seconds count as 0.
        waiting_.push_back(Waiting{request, FromScript(s), Time::frameCount() + std::max(1, s.delayFrames),
                                   now + std::max(0.0, s.delaySeconds)});
        return;
    }
    if (!networkAccess_) {
        waiting_.push_back(Waiting{request, ConnectionFailure("Network access is off"), nextFrame, now});
        return;
    }
    const std::uint64_t id = nextId_++;
    inFlight_[id] = request;
    // Copied because the main thread may still change or release the request while the worker
    // runs.
    HttpRequestData data{request->method_, request->url_, request->headers_, request->timeoutSeconds_};
    std::thread([shared = shared_, id, data = std::move(data)] {
        WebResponse response = HttpTransport::Execute(data, &shared->cancel);
        std::lock_guard lock(shared->mutex);
        shared->finished.push_back(WorkerShared::Finished{id, std::move(response)});
    }).detach();
}

void WebClient::Answer(const std::shared_ptr<WebRequest>& request, WebResponse response) {
    request->Complete(std::move(response));
}

void WebClient::OnFrame() {
    std::vector<WorkerShared::Finished> finished;
    {
        // The swap keeps the lock short; workers can post again while the answers are handled.
        std::lock_guard lock(shared_->mutex);
        finished.swap(shared_->finished);
    }
    // Answers are gathered first and delivered last: a callback that calls Send may push into
    // waiting_, which would invalidate the iterator of the loop over it.
    std::vector<std::pair<std::shared_ptr<WebRequest>, WebResponse>> answers;
    for (auto& f : finished) {
        const auto it = inFlight_.find(f.id);
        if (it == inFlight_.end()) continue;
        answers.emplace_back(std::move(it->second), std::move(f.response));
        inFlight_.erase(it);
    }
    const int frame = Time::frameCount();
    const double now = Time::realtimeSinceStartupAsDouble();
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        if (frame >= it->dueFrame && now >= it->dueRealtime) {
            answers.emplace_back(std::move(it->request), std::move(it->response));
            it = waiting_.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks may send new requests; those are answered on a later frame.
    for (auto& [request, response] : answers) Answer(request, std::move(response));
}

void WebClient::AllowWebViewHost(std::string host) {
    // Stored in lower case because HostName returns lower case and the hosts are compared byte by
    // byte.
    for (char& c : host) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (std::find(allowedHosts_.begin(), allowedHosts_.end(), host) == allowedHosts_.end()) allowedHosts_.push_back(std::move(host));
}

bool WebClient::IsWebViewUrlAllowed(std::string_view url) const {
    const auto parsed = WebUrl::Parse(url);
    if (!parsed || parsed->scheme != "https") return false;
    const std::string host = parsed->HostName();
    for (const auto& allowed : allowedHosts_) {
        if (host == allowed) return true;
        // The dot check keeps lookalikes out. With "example.com" allowed, "a.example.com" has its
        // dot at index 13 - 11 - 1 = 1 and passes, while "badexample.com" has 'd' at index 2 and
        // fails. The size test comes first so the index cannot wrap below zero.
        if (host.size() > allowed.size() && host.ends_with(allowed) && host[host.size() - allowed.size() - 1] == '.') return true;
    }
    return false;
}

void WebClient::Script(std::string url, ScriptedResponse response) { scripts_[std::move(url)] = std::move(response); }

void WebClient::ClearScript(std::string_view url) {
    const auto it = scripts_.find(url);
    if (it != scripts_.end()) scripts_.erase(it);
}

}  // namespace engine::web
