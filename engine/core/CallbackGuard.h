#pragma once

#include <string_view>

namespace engine {

class Component;

// Log the exception being handled (call them only inside a catch block): with the callback, the
// component's type and its object's name, or with a description of the code that threw. The
// engine's log hands it on to the game's log file.
void ReportCallbackException(const Component& component, std::string_view callback);
void ReportCallbackException(std::string_view where);

// Runs one callback of game code. A throwing component must not end the frame, let alone the
// run: its exception is reported and the frame goes on with the next callback.
template <class Fn>
void GuardCallback(const Component& component, std::string_view callback, Fn&& fn) {
    try {
        fn();
    } catch (...) {
        ReportCallbackException(component, callback);
    }
}

}  // namespace engine
