/*
 * Checks an address and, if it passes, hands it to the launcher chosen at construction. One
 * launcher starts a separate process, the other just logs, and both sit behind the same check and
 * call log.
 */
#include "platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/util/Log.h"
#include "platform/HttpAddress.h"

extern char** environ;

namespace platform {
namespace {
bool StartsWithHttpsScheme(const std::string& url) {
    static constexpr std::string_view kScheme = "https://";
    return url.size() > kScheme.size() &&
           std::equal(kScheme.begin(), kScheme.end(), url.begin(),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}

bool SpawnBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (error != 0) {
        engine::Log::Warning(std::string("Open URL: cannot start the browser launcher: ") +
                             std::strerror(error));
        return false;
    }
    // Waiting for the child keeps it from staying a zombie, and a detached thread does so without
    // blocking the caller. The exit status is not used: true means only that the launcher started.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
}  // namespace

bool IsOpenableHttpsAddress(const std::string& url) {
    // Without the unsigned cast, bytes from 0x80 up could be negative and count as blanks.
    const bool plainText = std::none_of(
        url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; });
    const std::optional<HttpAddress> address = ParseHttpAddress(url);
    return plainText && StartsWithHttpsScheme(url) && address && address->IsHttps();
}

UrlOpener::UrlOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

bool UrlOpener::Open(const std::string& url) {
    // Recorded before the check, so refused addresses appear in the call log too.
    calls_.Record("Open " + url);
    if (!IsOpenableHttpsAddress(url)) {
        engine::Log::Warning("Open URL: refused an address that is not a plain https address");
        return false;
    }
    // An empty launcher gives false; calling it would throw.
    return launcher_ && launcher_(url);
}

UrlOpener::Launcher UrlOpener::SystemBrowser() {
    return [](const std::string& url) {
        engine::Log::Info("Open URL: opening " + url + " in the browser");
        return SpawnBrowser(url);
    };
}

UrlOpener::Launcher UrlOpener::LogOnly() {
    return [](const std::string& url) {
        engine::Log::Info("Open URL: would open " + url + " in the browser");
        return true;
    };
}

}  // namespace platform
