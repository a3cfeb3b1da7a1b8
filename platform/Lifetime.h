#pragma once

#include <memory>

namespace platform {

// Lets a callback that outlives its owner notice that the owner is gone: capture Watch() and
// test it before touching the owner. Main thread only, like the owners themselves.
class Lifetime {
public:
    std::weak_ptr<const int> Watch() const { return token_; }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace platform
