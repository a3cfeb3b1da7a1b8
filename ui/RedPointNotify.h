#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "ui/ERedPointItem.h"

// The process-wide table of pending notifications per topic. Badges listen for changes and
// re-count; a topic that was never marked counts as 0.
class RedPointNotify {
public:
    using ChangeListener = std::function<void(ERedPointItem)>;

    // Adds `count` (negative subtracts); the result never goes below 0.
    static void AddMark(ERedPointItem topic, int count);
    // Stores `count` as given, negative included: a caller may deliberately offset a total.
    static void SetMark(ERedPointItem topic, int count);
    static void ClearMark(ERedPointItem topic);
    // Forgets the topic, so it counts as 0 again.
    static void Init(ERedPointItem topic);
    static std::int32_t GetCount(ERedPointItem topic);

    // OnRedPointChange: raised with the topic after every change of its count.
    static int AddChangeListener(ChangeListener listener);
    static void RemoveChangeListener(int id);

    // Tests only: empties the table and drops every listener.
    static void ResetForTests();

private:
    static void Store(ERedPointItem topic, std::int32_t count);
    static void RaiseChange(ERedPointItem topic);
};
