/*
 * Caches one library look-up; Resolve compares the name and then relies on ResolveKept, which
 * decides whether to search again.
 */
#include "engine/render/SpriteReference.h"

#include "engine/render/SpriteLibrary.h"

namespace engine {

const SpriteDefinition* SpriteReference::Resolve(const std::string& name) {
    if (name_ != name)
        known_ = false;
    return ResolveKept(name);
}

const SpriteDefinition* SpriteReference::ResolveKept(const std::string& name) {
    if (!known_ || (!sprite_ && !name.empty() && generation_ != SpriteLibrary::Generation())) {
        sprite_ = name.empty() ? nullptr : SpriteLibrary::Find(name);
        name_ = name;
        // Read after Find, since Find may load the content and raise the counter; an older value
        // would cause a needless second search.
        generation_ = SpriteLibrary::Generation();
        known_ = true;
    }
    return sprite_;
}

}  // namespace engine
