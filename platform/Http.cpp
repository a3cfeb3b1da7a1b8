/*
 * Builds the responses that HTTP code hands back, so that result, code, body and error text agree
 * with one another. A status goes through ResponseForStatus, which takes its error from
 * HttpStatusLine; a failure without a status goes through ConnectionFailure.
 */
#include "platform/Http.h"

#include <utility>

namespace platform {
namespace {
const char* ReasonPhrase(long code) {
    switch (code) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 408:
            return "Request Timeout";
        case 429:
            return "Too Many Requests";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        default:
            // Codes without a phrase of their own fall back on their class: 418 gives "Client
            // Error", 505 gives "Server Error".
            return code < 500 ? "Client Error" : "Server Error";
    }
}
}  // namespace

const char* HttpResultName(HttpResult result) {
    switch (result) {
        case HttpResult::InProgress:
            return "InProgress";
        case HttpResult::Success:
            return "Success";
        case HttpResult::ConnectionError:
            return "ConnectionError";
        case HttpResult::ProtocolError:
            return "ProtocolError";
        case HttpResult::DataProcessingError:
            return "DataProcessingError";
    }
    // Reached only by a value outside the enumerators, since the switch handles each of them.
    return "InProgress";
}

HttpResponse ConnectionFailure(std::string error) {
    HttpResponse response;
    // The code stays 0 and the body empty, as no status was received.
    response.result = HttpResult::ConnectionError;
    response.error = std::move(error);
    return response;
}

std::string HttpStatusLine(long code) {
    return "HTTP/1.1 " + std::to_string(code) + " " + ReasonPhrase(code);
}

HttpResponse ResponseForStatus(long code, std::string body) {
    HttpResponse response;
    response.responseCode = code;
    response.text = std::move(body);
    // So 302 is a Success with an empty error, while 404 gives "HTTP/1.1 404 Not Found" and keeps
    // its body.
    if (code >= 400) {
        response.result = HttpResult::ProtocolError;
        response.error = HttpStatusLine(code);
    } else {
        response.result = HttpResult::Success;
    }
    return response;
}

}  // namespace platform
