#pragma once

// The timed loop of a frame benchmark: one call of `frame` per iteration, its thread CPU time
// and its heap allocations (the counter allocations/frame; the goal is 0 for steady frames).
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "bench/support/Baseline.h"

namespace bench {

// Returns the CPU seconds per frame.
template <class Frame>
double RunFrames(benchmark::State& state, Frame&& frame) {
    long long allocations = 0;
    const LoopCpuTimer timer(state);
    for (auto _ : state) {
        const long long before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
    }
    const double seconds = timer.Stop();
    state.counters["allocations/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    return seconds;
}

}  // namespace bench
