#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Carried through one read. Readers never throw: a value they cannot use is left as it was and
// the reason is appended to `errors`, prefixed with the key path where it was found.
struct ReadContext {
    std::vector<std::string> errors;
    // Free for the caller; the object model puts its reference resolver here.
    void* user = nullptr;
    // Key path of the value being read, e.g. "Rooms[2].Drops[0].Value".
    std::string path;

    void AddError(std::string_view message);
};

// Extends the context's path for the lifetime of the scope.
class ReadPathScope {
public:
    ReadPathScope(ReadContext& context, std::string_view key);
    ReadPathScope(ReadContext& context, std::size_t index);
    ~ReadPathScope();
    ReadPathScope(const ReadPathScope&) = delete;
    ReadPathScope& operator=(const ReadPathScope&) = delete;

private:
    ReadContext& context_;
    std::size_t previousLength_;
};

}  // namespace engine
