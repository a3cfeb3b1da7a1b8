/*
 * Turns the exception being handled into one log line that says where it was thrown, either as
 * callback, component type and object name or in the caller's words.
 */
#include "engine/core/CallbackGuard.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

std::string CurrentExceptionText() {
    try {
        // Rethrows the current exception to match it by type; with none being handled, this bare
        // throw would end in std::terminate.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown exception";
    }
}

}  // namespace

void ReportCallbackException(const Component& component, std::string_view callback) {
    ReportCallbackException(std::string(callback) + " of " + std::string(component.TypeName()) + " on '" +
                            component.gameObject().Name() + "'");
}

void ReportCallbackException(std::string_view where) {
    Log::Exception(std::string(where) + " failed: " + CurrentExceptionText());
}

}  // namespace engine
