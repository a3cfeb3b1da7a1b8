#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Content definitions by name (sprites, tile sets, clips, controllers) at fixed addresses for
// the run: storing a name again updates the stored definition in place, so pointers handed out
// stay valid. T has a `name` member.
template <class T>
class DefinitionStore {
public:
    const T* Find(std::string_view name) const {
        const auto found = items_.find(name);
        return found != items_.end() ? found->second.get() : nullptr;
    }
    const T& Put(T value) {
        if (const auto found = items_.find(value.name); found != items_.end()) {
            *found->second = std::move(value);
            return *found->second;
        }
        auto stored = std::make_unique<T>(std::move(value));
        const T& result = *stored;
        items_.emplace(stored->name, std::move(stored));
        return result;
    }

private:
    std::map<std::string, std::unique_ptr<T>, std::less<>> items_;
};

// The .json files directly in a folder of the content, sorted by name so that loading order
// (and which file wins a repeated name: the later one) does not depend on the file system.
std::vector<std::filesystem::path> ContentJsonFiles(std::string_view folder);

}  // namespace engine
