#pragma once

#include "platform/runtime/Routine.h"
#include "platform/web/WebHeaders.h"
#include "platform/web/WebResponse.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::web {

class WebClient;

// One HEAD or GET request and, once answered, its response. Built and read on the main thread;
// the transfer runs on a worker thread and the answer arrives in the main-thread-work phase of a
// later frame. Never answered inside Send.
class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    static std::shared_ptr<WebRequest> Head(std::string url);
    static std::shared_ptr<WebRequest> Get(std::string url);

    void SetRequestHeader(std::string name, std::string value) { headers_.Set(std::move(name), std::move(value)); }
    // Seconds for connecting and for each read and write; 30 by default.
    void SetTimeout(double seconds) { timeoutSeconds_ = seconds; }

    const std::string& Method() const { return method_; }
    const std::string& Url() const { return url_; }
    const WebHeaders& RequestHeaders() const { return headers_; }
    double Timeout() const { return timeoutSeconds_; }

    // Sends through the live world's web client; onDone runs on the main thread with the
    // answered request. A request is sent once; sending it again does nothing.
    void Send(std::function<void(WebRequest&)> onDone = {});

    bool IsSent() const { return sent_; }
    bool IsDone() const { return done_; }
    WebResult Result() const { return response_.result; }
    long ResponseCode() const { return response_.status; }
    const std::string& Error() const { return response_.error; }
    const std::string& Text() const { return response_.body; }
    std::optional<std::string> GetResponseHeader(std::string_view name) const { return response_.headers.Get(name); }
    const WebHeaders& ResponseHeaders() const { return response_.headers; }
    const WebResponse& Response() const { return response_; }

    // For routines: `co_await request->Wait();` resumes once the request is answered.
    WaitUntil Wait() const;

    WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

private:
    friend class WebClient;
    void Complete(WebResponse response);

    std::string method_;
    std::string url_;
    WebHeaders headers_;
    double timeoutSeconds_ = 30.0;
    bool sent_ = false;
    bool done_ = false;
    WebResponse response_;
    std::function<void(WebRequest&)> onDone_;
};

}  // namespace engine::web
