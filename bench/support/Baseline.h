#pragma once

// Ratios against a baseline in the same run. A baseline benchmark records its CPU time per
// iteration under a name; a benchmark registered after it reports its own time over that as the
// counter "x_<name>" (e.g. x_plain_loop = 1.3 means 1.3 times the baseline's cost). Thread CPU
// time is used so that other work on a shared machine does not skew the ratio.
#include <benchmark/benchmark.h>

#include <ctime>
#include <map>
#include <string>

namespace bench {

inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

inline std::map<std::string, double>& Baselines() {
    static std::map<std::string, double> perIteration;
    return perIteration;
}

// Times the state's loop: construct it right before `for (auto _ : state)`, call Stop() after.
class LoopCpuTimer {
public:
    explicit LoopCpuTimer(const benchmark::State& state) : state_(state), start_(ThreadCpuSeconds()) {}
    double Stop() const {
        const double iterations = static_cast<double>(state_.iterations());
        return iterations > 0 ? (ThreadCpuSeconds() - start_) / iterations : 0.0;
    }

private:
    const benchmark::State& state_;
    double start_;
};

inline void RecordBaseline(const std::string& name, double secondsPerIteration) {
    Baselines()[name] = secondsPerIteration;
}

// No counter when the baseline did not run (filtered out).
inline void ReportRatio(benchmark::State& state, const std::string& baseline, double secondsPerIteration) {
    const auto found = Baselines().find(baseline);
    if (found != Baselines().end() && found->second > 0.0)
        state.counters["x_" + baseline] = secondsPerIteration / found->second;
}

}  // namespace bench
