#pragma once

#include "platform/web/WebHeaders.h"
#include "platform/web/WebResponse.h"

#include <atomic>
#include <string>

namespace engine::web {

// One request as handed to a worker thread.
struct HttpRequestData {
    std::string method;  // "HEAD" or "GET"
    std::string url;
    WebHeaders headers;
    double timeoutSeconds = 30.0;
};

// Performs a request on the calling thread (a worker's), blocking until it is answered, fails or
// times out. The timeout bounds connecting and each read and write. `cancel`, when set from
// another thread, ends a transfer in progress as a connection error.
class HttpTransport {
public:
    static WebResponse Execute(const HttpRequestData& request, const std::atomic<bool>* cancel = nullptr);
};

}  // namespace engine::web
