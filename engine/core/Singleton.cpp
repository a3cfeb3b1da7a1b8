/*
 * Keeps the callbacks that forget singleton instances and runs them in the order added; the list
 * itself stays, so one registration serves later resets too.
 */
#include "engine/core/Singleton.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void SingletonRegistry::AddReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void SingletonRegistry::ResetAll() {
    for (auto& reset : Resets())
        reset();
}

}  // namespace engine
