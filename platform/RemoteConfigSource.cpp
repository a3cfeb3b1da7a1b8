/*
 * Gets remote values as text from a local file or over HTTP and passes both through
 * ParseRemoteValues, so the two sources accept the same format. Problems with reading or parsing
 * come back as failed tasks rather than exceptions or empty objects.
 */
#include "platform/RemoteConfigSource.h"

#include "engine/reflect/JsonText.h"
#include "engine/util/Files.h"

namespace platform {

Task<engine::Json> ParseRemoteValues(const std::string& text, const std::string& origin) {
    std::string error;
    // The origin only labels the error messages, telling which file or reply was at fault.
    const std::optional<engine::Json> json = engine::ParseJsonText(text, &error);
    if (!json)
        return FailedTask<engine::Json>(ServiceError::Other(origin + " is not JSON: " + error));
    if (!json->is_object())
        return FailedTask<engine::Json>(ServiceError::Other(origin + " does not hold a JSON object"));
    return SucceededTask(*json);
}

LocalRemoteConfigSource::LocalRemoteConfigSource(std::filesystem::path bundled,
                                                 std::filesystem::path override)
    : bundled_(std::move(bundled)), override_(std::move(override)) {}

Task<engine::Json> LocalRemoteConfigSource::Fetch() {
    // Chosen anew at each fetch, so an override file added or removed during a run takes effect at
    // the next one.
    const std::filesystem::path& path = engine::FileExists(override_) ? override_ : bundled_;
    std::string text;
    if (!engine::ReadTextFile(path, text))
        return FailedTask<engine::Json>(ServiceError::Other("Cannot read " + path.filename().string()));
    return ParseRemoteValues(text, path.filename().string());
}

Task<engine::Json> HttpRemoteConfigSource::Fetch() {
    Task<engine::Json> values;
    // The lambda's copy of the task completes the one returned below, which is still pending if
    // the reply comes later.
    http_.Get(url_).Then([values, alive = lifetime_.Watch()](const Task<HttpResponse>& request) {
        if (alive.expired())
            return;
        const HttpResponse& response = request.Value();
        if (!response.IsSuccess()) {
            values.Fail(ServiceError::Other("Remote configuration request failed: " + response.error));
            return;
        }
        // Passes on the parse result as it is, success or failure, so a successful request with a
        // malformed body still fails the fetch.
        values.CompleteLike(ParseRemoteValues(response.text, "The remote configuration reply"));
    });
    return values;
}

}  // namespace platform
