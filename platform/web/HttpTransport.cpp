/*
 * Turns one request description into one WebResponse with httplib, blocking the caller. Execute
 * checks the URL and method before it connects, then runs the transfer and folds the outcome,
 * including a standard exception thrown on the way, into a result kind and a text. Nothing is kept
 * between calls; the cancel flag is the one thing shared with other threads.
 */
#include "platform/web/HttpTransport.h"

#include "platform/web/WebUrl.h"

#include <httplib.h>

#include <cmath>

namespace engine::web {

std::string_view WebResultName(WebResult result) {
    switch (result) {
        case WebResult::InProgress: return "InProgress";
        case WebResult::Success: return "Success";
        case WebResult::ConnectionError: return "ConnectionError";
        case WebResult::ProtocolError: return "ProtocolError";
        case WebResult::DataProcessingError: return "DataProcessingError";
    }
    return "InProgress";
}

namespace {

void SetTimeouts(httplib::Client& client, double seconds) {
    // Written as a negated comparison so that NaN, which fails every ordering test, also falls
    // back to 30, as zero, negative and infinite values do.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) seconds = 30.0;
    const auto whole = static_cast<time_t>(seconds);
    // httplib takes seconds and microseconds apart: 2.5 becomes whole 2 and micros 500000.
    const auto micros = static_cast<time_t>((seconds - static_cast<double>(whole)) * 1e6);
    client.set_connection_timeout(whole, micros);
    client.set_read_timeout(whole, micros);
    client.set_write_timeout(whole, micros);
}

WebResponse Failure(WebResult kind, std::string error) {
    WebResponse out;
    out.result = kind;
    out.error = std::move(error);
    return out;
}

}  // namespace

WebResponse HttpTransport::Execute(const HttpRequestData& request, const std::atomic<bool>* cancel) {
    const auto url = WebUrl::Parse(request.url);
    if (!url) return Failure(WebResult::ConnectionError, "Only http and https URLs are supported: " + request.url);
    if (request.method != "HEAD" && request.method != "GET") {
        return Failure(WebResult::ConnectionError, "Unsupported method " + request.method);
    }
    try {
        httplib::Client client(url->Origin());
        SetTimeouts(client, request.timeoutSeconds);
        client.set_follow_location(true);
        httplib::Headers headers;
        for (const auto& [name, value] : request.headers.Entries()) headers.emplace(name, value);

        httplib::Result res = [&] {
            if (request.method == "HEAD") return client.Head(url->path, headers);
            // Returning false from the progress callback makes httplib abort, so the flag is
            // noticed as body data arrives. The HEAD branch has no such hook and ends with its
            // answer, an error or a timeout.
            return client.Get(url->path, headers, [cancel](uint64_t, uint64_t) {
                return cancel == nullptr || !cancel->load();
            });
        }();
        if (!res) {
            const httplib::Error err = res.error();
            // A compression error means an answer came but its body could not be decoded, so it is
            // kept apart from failures to get an answer.
            const WebResult kind = err == httplib::Error::Compression ? WebResult::DataProcessingError
                                                                       : WebResult::ConnectionError;
            return Failure(kind, httplib::to_string(err));
        }
        WebResponse out;
        out.status = res->status;
        out.body = res->body;
        for (const auto& [name, value] : res->headers) out.headers.Add(name, value);
        // Redirects are followed, so this is the status of the last answer. A 404 with reason "Not
        // Found" gives "HTTP/1.1 404 Not Found"; an empty reason adds no trailing space. Body and
        // headers stay available on errors too.
        if (res->status >= 400) {
            out.result = WebResult::ProtocolError;
            out.error = "HTTP/1.1 " + std::to_string(res->status) + (res->reason.empty() ? "" : " " + res->reason);
        } else {
            out.result = WebResult::Success;
        }
        return out;
    } catch (const std::exception& e) {
        return Failure(WebResult::ConnectionError, e.what());
    }
}

}  // namespace engine::web
