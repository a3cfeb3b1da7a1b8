/*
 * Keeps a registry of live culling groups and, on each update, compares every counted sphere's
 * visibility with its stored flag, reporting only the differences. Constructor and destructor
 * maintain the registry that UpdateAll walks.
 */
#include "engine/render/CullingGroup.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {
namespace {

std::vector<CullingGroup*>& Groups() {
    static std::vector<CullingGroup*> groups;
    return groups;
}

}  // namespace

CullingGroup::CullingGroup() {
    Groups().push_back(this);
}

CullingGroup::~CullingGroup() {
    std::erase(Groups(), this);
}

void CullingGroup::SetBoundingSpheres(std::vector<BoundingSphere> spheres) {
    spheres_ = std::move(spheres);
    // One flag per sphere, all reset to invisible. count_ never exceeds this size, which is what
    // lets Update and IsVisible index by it.
    visible_.assign(spheres_.size(), false);
    count_ = static_cast<int>(spheres_.size());
}

void CullingGroup::SetBoundingSphereCount(int count) {
    count_ = std::clamp(count, 0, static_cast<int>(spheres_.size()));
}

void CullingGroup::SetSphere(int index, const BoundingSphere& sphere) {
    if (index >= 0 && index < static_cast<int>(spheres_.size()))
        spheres_[static_cast<size_t>(index)] = sphere;
}

bool CullingGroup::IsVisible(int index) const {
    return index >= 0 && index < count_ && visible_[static_cast<size_t>(index)];
}

void CullingGroup::Dispose() {
    spheres_.clear();
    visible_.clear();
    count_ = 0;
    OnStateChanged = nullptr;
}

void CullingGroup::Update() {
    const Camera* camera = camera_ ? camera_.Get() : Camera::Main();
    for (int i = 0; i < count_; ++i) {
        const auto index = static_cast<size_t>(i);
        // With neither a target nor a main camera, every sphere counts as invisible.
        const bool now = camera && camera->IsVisible(spheres_[index]);
        if (now == visible_[index])
            continue;
        // Stored before the callback runs, so IsVisible already gives the new state inside it.
        visible_[index] = now;
        if (OnStateChanged)
            OnStateChanged({i, now, !now});
        if (count_ == 0)
            return;  // the callback disposed the group
    }
}

void CullingGroup::UpdateAll() {
    // A callback may create or destroy groups; walk a snapshot and skip the ones gone since.
    const std::vector<CullingGroup*> snapshot = Groups();
    for (CullingGroup* group : snapshot) {
        // The pointer is only compared until it is found in the registry. Groups created by a
        // callback wait for the next call.
        if (std::find(Groups().begin(), Groups().end(), group) != Groups().end())
            group->Update();
    }
}

}  // namespace engine
