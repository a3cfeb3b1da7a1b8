#pragma once

#include <string>

#include "platform/Task.h"

namespace platform {

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// "Success", "ConnectionError", ...
const char* HttpResultName(HttpResult result);

// The end of a GET. A reply with a status of 400 or more is a ProtocolError that still carries
// its code and body. Error texts describe the failure and never contain the address, whose
// query may carry identifiers.
struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    long responseCode = 0;
    std::string text;
    std::string error;

    bool IsSuccess() const { return result == HttpResult::Success; }
};

// HTTP GET requests. The returned task always succeeds, with the response telling how the
// request ended; it completes on the main thread, in the drain that runs before the routines,
// so a routine waiting on it sees the answer in the frame the request ends.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual Task<HttpResponse> Get(const std::string& url) = 0;
};

// A response that did not reach a server.
HttpResponse ConnectionFailure(std::string error);
// "HTTP/1.1 404 Not Found" and the like, for a status of 400 or more.
std::string HttpStatusLine(long code);
// Success for codes below 400, else ProtocolError with the status line as error.
HttpResponse ResponseForStatus(long code, std::string body);

}  // namespace platform
