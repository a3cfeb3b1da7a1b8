/*
 * Holds delayed work in a list that is checked from the main-thread queue. After adds an entry and
 * posts a pump; Pump runs what is due and posts another while entries remain, so nothing is posted
 * when the list is empty. The state is shared so that a running pump keeps it alive when an entry
 * destroys the owner.
 */
#include "platform/MainThreadTimers.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/util/MainThreadQueue.h"

namespace platform {

struct MainThreadTimers::State : std::enable_shared_from_this<State> {
    struct Entry {
        double due;
        std::uint64_t order;
        std::function<void()> work;
    };
    std::vector<Entry> entries;
    std::uint64_t nextOrder = 0;
    bool pumpPosted = false;
    // Cleared when the owner goes, which may happen inside one of the entries it runs.
    bool ownerAlive = true;
    // Raised by CancelAll, which may also happen inside a running entry.
    std::uint64_t cancellations = 0;

    void PostPump() {
        if (pumpPosted)
            return;
        pumpPosted = true;
        engine::MainThread::Post([weak = weak_from_this()] {
            if (const auto self = weak.lock())
                self->Pump();
        });
    }

    void Pump() {
        // Lowered first so that work calling After can post the next pump.
        pumpPosted = false;
        const double now = engine::Time::UnscaledTime();
        std::vector<Entry> due;
        std::vector<Entry> later;
        for (Entry& entry : entries)
            (entry.due <= now ? due : later).push_back(std::move(entry));
        // Due entries leave the list before they run, so work may add entries during the loop.
        // After(0) from inside an entry therefore waits for the next pump.
        entries = std::move(later);
        std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        // CancelAll cannot clear entries already moved into due; the changed count stops the rest
        // of them.
        const std::uint64_t cancellationsBefore = cancellations;
        for (const Entry& entry : due) {
            if (!ownerAlive || cancellations != cancellationsBefore)
                break;
            entry.work();
        }
        if (ownerAlive && !entries.empty())
            PostPump();
    }
};

MainThreadTimers::MainThreadTimers() : state_(std::make_shared<State>()) {}

MainThreadTimers::~MainThreadTimers() {
    state_->ownerAlive = false;
    state_->entries.clear();
}

void MainThreadTimers::After(double seconds, std::function<void()> work) {
    if (!work)
        return;
    // A negative delay counts as 0.
    const double due = engine::Time::UnscaledTime() + std::max(0.0, seconds);
    state_->entries.push_back({due, state_->nextOrder++, std::move(work)});
    state_->PostPump();
}

// Entries taken out by a running pump are no longer counted.
std::size_t MainThreadTimers::Pending() const {
    return state_->entries.size();
}

void MainThreadTimers::CancelAll() {
    state_->entries.clear();
    ++state_->cancellations;
}

}  // namespace platform
