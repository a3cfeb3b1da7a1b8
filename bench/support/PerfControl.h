#pragma once

// Lets `perf record` sample only a benchmark's measured frames. Run perf paused, with a control
// FIFO, and name the FIFO in HOPLIN_PERF_CONTROL_FIFO:
//     mkfifo /tmp/ctl && exec 9<>/tmp/ctl
//     HOPLIN_PERF_CONTROL_FIFO=/tmp/ctl perf record -D -1 --control fd:9 BENCH ...
// Without the variable both calls do nothing.
#include <cstdio>
#include <cstdlib>

namespace bench::PerfControl {

inline void Send(const char* command) {
    const char* fifo = std::getenv("HOPLIN_PERF_CONTROL_FIFO");
    if (!fifo)
        return;
    if (std::FILE* control = std::fopen(fifo, "w")) {
        std::fputs(command, control);
        std::fclose(control);
    }
}

inline void Resume() {
    Send("enable\n");
}

inline void Pause() {
    Send("disable\n");
}

}  // namespace bench::PerfControl
