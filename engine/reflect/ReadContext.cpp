/*
 * Builds the key path during a read and puts it in front of each error. Scopes append to one
 * shared string and cut it back when destroyed, so they must end in reverse order of creation.
 */
#include "engine/reflect/ReadContext.h"

namespace engine {

void ReadContext::AddError(std::string_view message) {
    if (path.empty()) {
        errors.emplace_back(message);
        return;
    }
    std::string text = path;
    text += ": ";
    text += message;
    errors.push_back(std::move(text));
}

ReadPathScope::ReadPathScope(ReadContext& context, std::string_view key)
    : context_(context), previousLength_(context.path.size()) {
    // No dot precedes the first key: "Rooms", index 2, then "Drops" gives "Rooms[2].Drops".
    if (!context_.path.empty()) {
        context_.path += '.';
    }
    context_.path += key;
}

ReadPathScope::ReadPathScope(ReadContext& context, std::size_t index)
    : context_(context), previousLength_(context.path.size()) {
    context_.path += '[';
    context_.path += std::to_string(index);
    context_.path += ']';
}

ReadPathScope::~ReadPathScope() {
    context_.path.resize(previousLength_);
}

}  // namespace engine
