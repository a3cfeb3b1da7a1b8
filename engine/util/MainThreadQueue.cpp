/*
 * Hands closures from other threads to the main one through a list guarded by a mutex: Post
 * appends, and Drain takes the whole list and runs it. The lock covers only access to the list,
 * not the running of work, so a work item may itself call Post or Pending.
 */
#include "engine/util/MainThreadQueue.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/util/Log.h"

namespace engine {

namespace {

using WorkList = std::vector<std::function<void()>>;

struct WorkQueue {
    std::mutex mutex;
    WorkList pending;
};

// A function-local static is built on first use, so even another file's static initialiser can
// post.
WorkQueue& TheQueue() {
    static WorkQueue queue;
    return queue;
}

// Initialised during static initialisation, which runs on the thread that starts the program.
std::atomic<std::thread::id> mainThreadId{std::this_thread::get_id()};

WorkList TakePending() {
    WorkQueue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    return std::exchange(queue.pending, {});
}

// An exception escaping from here would end Drain's loop and lose the items after it, which have
// already left the queue.
void RunLoggingFailures(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        Log::Exception(std::string("MainThread: queued work threw: ") + e.what());
    } catch (...) {
        Log::Exception("MainThread: queued work threw a non-standard exception");
    }
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    // Calling an empty std::function throws, so it is turned away here, where the poster can still
    // be identified.
    if (!work) {
        Log::Warning("MainThread::Post: ignoring empty work");
        return;
    }
    WorkQueue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    queue.pending.push_back(std::move(work));
}

void MainThread::Drain() {
    if (!IsMainThread()) {
        Log::Error("MainThread::Drain called off the main thread; nothing was run");
        return;
    }
    // If A and B are queued and A posts C, this list still holds just A and B; C lands in the
    // emptied queue.
    for (const auto& work : TakePending()) {
        RunLoggingFailures(work);
    }
}

std::size_t MainThread::Pending() {
    WorkQueue& queue = TheQueue();
    const std::lock_guard lock(queue.mutex);
    return queue.pending.size();
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == mainThreadId.load();
}

void MainThread::BindToCurrentThread() {
    mainThreadId.store(std::this_thread::get_id());
}

}  // namespace engine
