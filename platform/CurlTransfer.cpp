/*
 * Performs one blocking GET with libcurl, following redirects itself so that each new address is
 * checked before it is requested. One easy handle and one Transfer serve all hops: common options
 * are set once, hop options before each request. The callbacks reach the Transfer through raw
 * pointers to enforce the body limit and to notice the stop flag. Failures come back as an
 * HttpResponse.
 */
#include "platform/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/HttpAddress.h"

namespace platform {
namespace {
using Clock = std::chrono::steady_clock;

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

struct Transfer {
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool bodyTooLarge = false;
    const std::atomic<bool>* stop = nullptr;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // A chunk that would cross the limit is dropped whole: with a limit of 100 and 90 bytes held,
    // a chunk of 20 is refused. Returning 0 makes libcurl abort with a general write error, so the
    // flag records the real cause.
    if (transfer.body.size() + bytes > transfer.maxBodyBytes) {
        transfer.bodyTooLarge = true;
        return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero result makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK.
    return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
}

std::string ErrorText(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return "Request timeout";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "Cannot resolve destination host";
        case CURLE_COULDNT_CONNECT:
            return "Cannot connect to destination host";
        case CURLE_PEER_FAILED_VERIFICATION:
            return "Certificate verification failed";
        case CURLE_SSL_CONNECT_ERROR:
            return "Unable to complete SSL connection";
        case CURLE_ABORTED_BY_CALLBACK:
            return "Request aborted";
        default:
            return std::string("Request failed: ") + curl_easy_strerror(code);
    }
}

HttpResponse BodyTooLarge(const HttpLimits& limits) {
    HttpResponse response;
    response.result = HttpResult::DataProcessingError;
    response.error = "Response body exceeds the limit of " + std::to_string(limits.maxBodyBytes) + " bytes";
    return response;
}

void SetHopOptions(CURL* curl, const std::string& url, const HttpAddress& address, long timeoutMs,
                   Transfer& transfer) {
    // The handle keeps its options between hops, so both the loopback and the other value are set
    // explicitly each time.
    const bool loopback = address.IsLoopback();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, address.IsHttps() ? "https" : "http");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, loopback ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, loopback ? 0L : 2L);
    // A proxy from the environment must not see requests meant for this machine; elsewhere the
    // environment decides.
    curl_easy_setopt(curl, CURLOPT_PROXY, loopback ? "" : static_cast<const char*>(nullptr));
    // libcurl takes 0 as no timeout at all, hence the minimum of 1.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, timeoutMs));
    // Drops the body of the redirect response before, so the size limit applies to each hop
    // separately.
    transfer.body.clear();
}

void SetCommonOptions(CURL* curl, const HttpLimits& limits, Transfer& transfer) {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Keeps libcurl from using signals for timeouts, which matters because transfers run on worker
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "hoplin/0.1");
    // Refuses a body whose announced length is too large; WriteBody counts the bytes that actually
    // arrive.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // libcurl calls the progress function only when this is 0; without it the stop flag would go
    // unseen.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
}

std::optional<std::string> RedirectTarget(CURL* curl, long code) {
    if (code < 300 || code >= 400)
        return std::nullopt;
    char* location = nullptr;
    // libcurl gives the target as an absolute address in memory owned by the handle, so it is
    // copied. A 3xx answer without a target, such as 304, counts as the final response.
    if (curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location) != CURLE_OK || location == nullptr)
        return std::nullopt;
    return std::string(location);
}
}  // namespace

HttpResponse PerformCurlGet(const std::string& url, const HttpLimits& limits, const std::atomic<bool>& stop) {
    std::optional<HttpAddress> address = ParseHttpAddress(url);
    if (!address)
        return ConnectionFailure("Malformed address");
    if (!address->MayBeRequested())
        return ConnectionFailure("Plain HTTP is refused except to this machine; use HTTPS");
    const std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl)
        return ConnectionFailure("The HTTP library could not start a request");

    Transfer transfer;
    // A negative limit becomes 0; cast directly, it would turn into a huge unsigned number.
    transfer.maxBodyBytes = static_cast<std::size_t>(std::max<std::int64_t>(0, limits.maxBodyBytes));
    transfer.stop = &stop;
    SetCommonOptions(curl.get(), limits, transfer);
    // One deadline covers all hops: with a 10 second timeout, a first hop of 4 seconds leaves the
    // second about 6000 ms.
    const auto deadline = Clock::now() + std::chrono::duration<double>(limits.timeoutSeconds);
    std::string hopUrl = url;
    for (int redirects = 0;; ++redirects) {
        const long remainingMs = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        if (remainingMs <= 0)
            return ConnectionFailure("Request timeout");
        SetHopOptions(curl.get(), hopUrl, *address, remainingMs, transfer);
        const CURLcode result = curl_easy_perform(curl.get());
        // Tested before the general error, because an abort from WriteBody also arrives as a
        // failed result.
        if (transfer.bodyTooLarge || result == CURLE_FILESIZE_EXCEEDED)
            return BodyTooLarge(limits);
        if (result != CURLE_OK)
            return ConnectionFailure(ErrorText(result));
        long code = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &code);
        const std::optional<std::string> target = RedirectTarget(curl.get(), code);
        if (!target)
            return ResponseForStatus(code, std::move(transfer.body));
        // With maxRedirects at 3, three redirects are followed and a fourth fails; at 0 the first
        // one fails.
        if (redirects >= limits.maxRedirects)
            return ConnectionFailure("Too many redirects");
        address = ParseHttpAddress(*target);
        // Stricter than the check on the first address: even a redirect to this machine must use
        // HTTPS.
        if (!address || !address->IsHttps())
            return ConnectionFailure("Redirect refused: only HTTPS addresses are followed");
        hopUrl = *target;
    }
}

}  // namespace platform
