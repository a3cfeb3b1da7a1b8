/*
 * Sends each message to stderr and to the registered callbacks. One process-wide state holds the
 * callback list and echo settings, and its mutex stays locked for a whole delivery, so callbacks
 * see messages from different threads one at a time. A per-thread flag marks a delivery in
 * progress, which sends messages logged by a callback straight to stderr instead of back to the
 * callbacks.
 */
#include "engine/util/Log.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

namespace {

struct RegisteredCallback {
    int id;
    LogCallback callback;
};
using CallbackList = std::vector<RegisteredCallback>;

struct LogState {
    // Recursive so that a callback may add or remove callbacks, or log, on its own thread.
    std::recursive_mutex mutex;
    // Replaced, never edited in place, so a delivery in progress keeps iterating its own copy
    // when a callback changes the list.
    std::shared_ptr<const CallbackList> callbacks = std::make_shared<CallbackList>();
    int nextId = 1;
    bool echo = true;
    LogType minimumEcho = LogType::Log;
};

LogState& State() {
    // Never destroyed, so that code running in static destructors can still log.
    static LogState* const state = new LogState;
    return *state;
}

// Per thread, so it detects re-entry by a callback and not a message from another thread, which
// waits on the mutex instead.
thread_local bool deliveringOnThisThread = false;

int Severity(LogType type) {
    switch (type) {
        case LogType::Log:
            return 0;
        case LogType::Warning:
            return 1;
        // Errors, exceptions and asserts rank equally, so a minimum echo level of Exception still
        // lets plain errors through.
        default:
            return 2;
    }
}

// One fwrite per message so that lines from different threads do not interleave.
void WriteToStderr(LogType type, std::string_view text, std::string_view stack) {
    std::string line;
    // The extra 16 covers the decoration: "[Exception] " takes 12 characters and the two possible
    // line ends take 2 more.
    line.reserve(text.size() + stack.size() + 16);
    line.append("[").append(LogTypeName(type)).append("] ").append(text).append("\n");
    if (!stack.empty()) {
        line.append(stack);
        if (stack.back() != '\n') {
            line.append("\n");
        }
    }
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Clears the flag however the delivery ends. Setting it to false outright is enough because
// deliveries do not nest: Write() returns early while the flag is set.
class DeliveryGuard {
public:
    DeliveryGuard() { deliveringOnThisThread = true; }
    ~DeliveryGuard() { deliveringOnThisThread = false; }
    DeliveryGuard(const DeliveryGuard&) = delete;
    DeliveryGuard& operator=(const DeliveryGuard&) = delete;
};

void Deliver(const CallbackList& callbacks, LogType type, std::string_view text, std::string_view stack) {
    const DeliveryGuard guard;
    for (const RegisteredCallback& registered : callbacks) {
        // Caught separately for each callback, so one that throws neither stops the others nor
        // lets its exception reach the code that logged. The report goes directly to stderr,
        // because Write() would be re-entering a delivery.
        try {
            registered.callback(text, stack, type);
        } catch (const std::exception& e) {
            WriteToStderr(LogType::Error, std::string("log callback threw: ") + e.what(), {});
        } catch (...) {
            WriteToStderr(LogType::Error, "log callback threw a non-standard exception", {});
        }
    }
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Info";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Exception:
            return "Exception";
        case LogType::Assert:
            return "Assert";
    }
    return "Unknown";
}

void Log::Info(std::string_view text) {
    Write(LogType::Log, text);
}
void Log::Warning(std::string_view text) {
    Write(LogType::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogType::Error, text);
}
void Log::Exception(std::string_view text) {
    Write(LogType::Exception, text);
}

void Log::Write(LogType type, std::string_view text, std::string_view stack) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    // Without this check, a callback that logs would call itself without end. Such messages ignore
    // the echo settings, since stderr is the only place they can still appear.
    if (deliveringOnThisThread) {
        WriteToStderr(type, text, stack);
        return;
    }
    if (state.echo && Severity(type) >= Severity(state.minimumEcho)) {
        WriteToStderr(type, text, stack);
    }
    // Holding its own reference keeps this list alive if a callback replaces it. A callback
    // removed during the delivery can therefore still receive the current message.
    const std::shared_ptr<const CallbackList> callbacks = state.callbacks;
    Deliver(*callbacks, type, text, stack);
}

int Log::AddCallback(LogCallback callback) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    auto updated = std::make_shared<CallbackList>(*state.callbacks);
    // Ids count up from 1 and are not handed out again after a removal, so an old id cannot remove
    // a newer callback.
    const int id = state.nextId++;
    updated->push_back({id, std::move(callback)});
    state.callbacks = std::move(updated);
    return id;
}

void Log::RemoveCallback(int id) {
    LogState& state = State();
    // On another thread this waits for a running delivery to finish, so the callback is no longer
    // in use once the call returns. An unknown id leaves the list with the same entries.
    const std::lock_guard lock(state.mutex);
    auto updated = std::make_shared<CallbackList>(*state.callbacks);
    std::erase_if(*updated, [id](const RegisteredCallback& registered) { return registered.id == id; });
    state.callbacks = std::move(updated);
}

void Log::SetEchoToStderr(bool echo) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.echo = echo;
}

void Log::SetMinimumEchoLevel(LogType level) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    state.minimumEcho = level;
}

}  // namespace engine
