#pragma once

// Runs of the real executable that a test may kill at any moment: the headless game in a data
// folder of its own, started as a child process with its output silenced.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/reflect/Json.h"
#include "engine/reflect/JsonText.h"
#include "engine/util/Files.h"
#include "foundation/save/SaveGameController.h"

namespace killed_runs {

// The headless game for `frames` frames in `folder`; the child's id, or -1 when fork failed.
inline pid_t StartGame(const std::filesystem::path& folder, const char* frames) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string dataDir = folder.string();
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execl(HOPLIN_EXECUTABLE, HOPLIN_EXECUTABLE, "--headless", "--frames", frames, "--seed", "1",
              "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// HOPLIN_BANKING_KILLS, or `fallback` when it is unset or not a positive number.
inline int KillCount(int fallback) {
    const char* text = std::getenv("HOPLIN_BANKING_KILLS");
    const int kills = text ? std::atoi(text) : fallback;
    return kills > 0 ? kills : fallback;
}

// The save file the run left in `folder`, parsed; none when it is missing or unreadable.
inline std::optional<engine::Json> ReadSave(const std::filesystem::path& folder) {
    std::string text;
    if (!engine::ReadTextFile(folder / SaveGameController::kFileName, text))
        return std::nullopt;
    std::string error;
    auto json = engine::ParseJsonText(text, &error);
    if (!json)
        return std::nullopt;
    return json;
}

using Clock = std::chrono::steady_clock;

// A copy of `prepared` in `folder`, run to its end; its wall time, or none when it did not exit
// cleanly.
inline std::optional<Clock::duration> RunToTheEnd(const std::filesystem::path& prepared,
                                                  const std::filesystem::path& folder, const char* frames) {
    std::filesystem::copy(prepared, folder, std::filesystem::copy_options::recursive);
    const auto started = Clock::now();
    const pid_t pid = StartGame(folder, frames);
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return Clock::now() - started;
}

// `kills` copies of `prepared` under `work`, each killed with SIGKILL at a random moment of a run
// as long as `runLength`; `check`(kill number, folder left) reads each before it is removed.
template <class Check>
void KillAtRandomMoments(const std::filesystem::path& prepared, const std::filesystem::path& work,
                         const char* frames, Clock::duration runLength, int kills, std::uint32_t seed,
                         Check&& check) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> moment(0.05, 1.0);
    for (int i = 0; i < kills; ++i) {
        const std::filesystem::path folder = work / ("kill" + std::to_string(i));
        std::filesystem::copy(prepared, folder, std::filesystem::copy_options::recursive);
        const pid_t pid = StartGame(folder, frames);
        if (pid <= 0)
            continue;
        std::this_thread::sleep_for(std::chrono::duration_cast<Clock::duration>(runLength * moment(random)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        check(i, folder);
        std::filesystem::remove_all(folder);
    }
}

}  // namespace killed_runs
