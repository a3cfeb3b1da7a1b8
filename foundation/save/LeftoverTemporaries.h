#pragma once

#include <filesystem>

// An atomic write (engine::WriteTextFileAtomic) writes "<name>.tmp-<process id>-<n>" beside its
// target and renames it over the target; a process that dies halfway leaves the temporary
// behind. Removes such files in the folder and its direct subfolders that another process left
// (this process's own may be in flight), logs each, and returns how many went.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);
