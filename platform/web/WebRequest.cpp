/*
 * Covers both ends of a request's life: Send passes shared ownership to the world's WebClient, and
 * Complete stores the answer and runs the callback. When there is no world or no shared owner,
 * Send completes the request itself with a connection error.
 */
#include "platform/web/WebRequest.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/World.h"
#include "platform/web/WebClient.h"

#include <exception>

namespace engine::web {

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) { return std::make_shared<WebRequest>("HEAD", std::move(url)); }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return std::make_shared<WebRequest>("GET", std::move(url)); }

void WebRequest::Send(std::function<void(WebRequest&)> onDone) {
    if (sent_) return;
    onDone_ = std::move(onDone);
    World* world = World::Current();
    // Gives null, not an exception, when no shared_ptr owns the request.
    std::shared_ptr<WebRequest> self = weak_from_this().lock();
    if (!world || !self) {
        sent_ = true;
        Log::Error("Web request to \"" + url_ + "\" could not be sent: " +
                   (world ? "it was not made with WebRequest::Head or WebRequest::Get" : "there is no world"));
        WebResponse failed;
        failed.result = WebResult::ConnectionError;
        failed.error = "The request could not be sent";
        Complete(std::move(failed));
        return;
    }
    // sent_ is left false here because the client skips requests already marked and sets the mark
    // itself.
    world->Service<WebClient>().Send(self);
}

void WebRequest::Complete(WebResponse response) {
    response_ = std::move(response);
    done_ = true;
    // Moved out so that a callback capturing its own request does not keep it alive in a cycle
    // afterwards.
    auto callback = std::move(onDone_);
    onDone_ = nullptr;
    if (!callback) return;
    try {
        callback(*this);
    } catch (const std::exception& e) {
        Log::Error("Web request callback for \"" + url_ + "\" failed: " + e.what());
    }
}

WaitUntil WebRequest::Wait() const {
    // Waiting does not keep the request alive; if it is destroyed, the condition turns true and
    // the routine is not left hanging.
    std::weak_ptr<const WebRequest> weak = weak_from_this();
    return WaitUntil([weak] {
        const auto self = weak.lock();
        return !self || self->done_;
    });
}

}  // namespace engine::web
