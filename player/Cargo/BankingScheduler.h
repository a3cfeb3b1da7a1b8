#pragma once

#include <functional>
#include <vector>

// The waits between an unload and its banking's side effects. The scheduler belongs to a
// controller that is never hidden, so a dialog that hides the character does not stall a wait;
// every wait runs its completion exactly once, on game time.
class BankingScheduler {
public:
    using Completion = std::function<void()>;

    void Schedule(float delaySeconds, Completion completion);
    // Runs, in the order they were scheduled, the completions that fall due; a completion may
    // schedule another wait.
    void Advance(float deltaSeconds);
    int PendingCount() const { return static_cast<int>(waits_.size()); }

private:
    struct Wait {
        float remainingSeconds = 0.0f;
        Completion completion;
    };
    std::vector<Wait> waits_;
    std::vector<Completion> due_;
};
