#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// Ordered so that objects keep their members in the order they were written: record fields
// appear in declaration order, which keeps saved files stable and readable in diffs.
using Json = nlohmann::ordered_json;

}  // namespace engine
