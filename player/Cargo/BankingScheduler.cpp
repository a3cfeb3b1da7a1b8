/*
 * Counts down delayed completions and calls them once they expire.
 */
#include "player/Cargo/BankingScheduler.h"

#include <utility>

void BankingScheduler::Schedule(float delaySeconds, Completion completion) {
    waits_.push_back({delaySeconds, std::move(completion)});
}

void BankingScheduler::Advance(float deltaSeconds) {
    due_.clear();
    for (auto it = waits_.begin(); it != waits_.end();) {
        it->remainingSeconds -= deltaSeconds;
        // A delay of zero or less still waits for the next Advance, as Schedule runs nothing
        // itself.
        if (it->remainingSeconds <= 0.0f) {
            due_.push_back(std::move(it->completion));
            it = waits_.erase(it);
        } else {
            ++it;
        }
    }
    // Taken out before they run, so a completion that schedules again cannot run twice.
    std::vector<Completion> running;
    running.swap(due_);
    // Calling an empty std::function throws, so a wait without a completion just ends.
    for (Completion& completion : running)
        if (completion)
            completion();
}
