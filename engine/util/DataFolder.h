#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The folder where the game keeps what must survive a restart: the save file, preferences and
// the developer log.
class DataFolder {
public:
    // Chosen on first use, then kept: the path given to SetPath (the --data-dir flag), else
    // $HOPLIN_DATA_DIR, else $XDG_DATA_HOME/hoplin, else $HOME/.local/share/hoplin. The folder
    // is created if missing; a folder that cannot be created is logged and still returned.
    // The path is absolute and has no trailing separator.
    static const std::filesystem::path& Path();
    // Path() as text, ready for appending "/" and a file name.
    static std::string PathString();
    // An empty path drops the override, so the next Path() consults the environment again.
    // Meant for start-up and tests: the reference Path() handed out changes its value.
    static void SetPath(const std::filesystem::path& path);
};

// The folder of read-only game content shipped with the build.
class ContentFolder {
public:
    // The path given to SetPath, else $HOPLIN_CONTENT_DIR, else the folder fixed at build time.
    static std::filesystem::path Path();
    // An empty path drops the override.
    static void SetPath(const std::filesystem::path& path);
};

}  // namespace engine
