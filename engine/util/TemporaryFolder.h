#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A fresh, uniquely named folder under the system's temporary folder, removed with all its
// contents when this object goes. For tests and scratch work that must not touch real data.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view namePrefix = "hoplin");
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
