#pragma once

#include "platform/web/WebHeaders.h"

#include <string>
#include <string_view>

namespace engine::web {

enum class WebResult {
    InProgress,
    Success,
    ConnectionError,      // no answer: refused, unreachable, timed out, bad address
    ProtocolError,        // an answer with status 400 or above
    DataProcessingError,  // an answer whose body could not be read
};

std::string_view WebResultName(WebResult result);

// What came back for one request.
struct WebResponse {
    WebResult result = WebResult::InProgress;
    long status = 0;    // 0 without an answer
    std::string error;  // empty on success
    std::string body;   // empty for HEAD
    WebHeaders headers;
};

}  // namespace engine::web
