/*
 * Keeps the developer flag and the names already refused, so a blocked entry point warns once but
 * is turned away on every call.
 */
#include "devtools/DeveloperMode.h"

#include <set>
#include <string>

#include "devtools/logging/Debug.h"

namespace DeveloperMode {

namespace {

bool on_ = false;

std::set<std::string, std::less<>>& ReportedRefusals() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

}  // namespace

bool IsOn() {
    return on_;
}

void SetOn(bool on) {
    on_ = on;
    // Every call starts the record anew, even with an unchanged flag, so a later refusal is logged
    // again.
    ReportedRefusals().clear();
}

bool Refuses(std::string_view entryPoint) {
    if (on_)
        return false;
    if (ReportedRefusals().insert(std::string(entryPoint)).second)
        Debug::LogWarning("Developer tools: " + std::string(entryPoint) +
                          " exists only in a developer build (--dev)");
    return true;
}

}  // namespace DeveloperMode
