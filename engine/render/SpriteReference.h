#pragma once

#include <cstdint>
#include <string>

#include "engine/render/SpriteDefinition.h"

namespace engine {

// A sprite of the library held by name: looked up once, again when the name changes, and after a
// failed look-up only once more sprites have been registered. Found definitions keep their
// address for the run, so the pointer stays good.
class SpriteReference {
public:
    // Null for an empty or unknown name.
    const SpriteDefinition* Resolve(const std::string& name);
    // As Resolve, for a holder that calls Forget whenever the name changes, so that the name
    // need not be compared on every call.
    const SpriteDefinition* ResolveKept(const std::string& name);
    void Forget() { known_ = false; }

private:
    const SpriteDefinition* sprite_ = nullptr;
    std::string name_;
    std::uint64_t generation_ = 0;
    bool known_ = false;  // sprite_ is what name_ resolved to
};

}  // namespace engine
