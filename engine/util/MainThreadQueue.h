#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Brings work from other threads onto the main thread, which runs it once a frame in Drain.
class MainThread {
public:
    // Safe from any thread. Empty functions are ignored.
    static void Post(std::function<void()> work);
    // Runs, in posting order, the work queued before the call; work posted meanwhile waits for
    // the next Drain. A throwing item is logged through Log::Exception and the rest still run.
    // Refused, with an error, on any thread but the main one.
    static void Drain();
    // Work waiting for the next Drain.
    static std::size_t Pending();

    // The main thread is the one that started the program, unless BindToCurrentThread has
    // named another.
    static bool IsMainThread();
    static void BindToCurrentThread();
};

}  // namespace engine
