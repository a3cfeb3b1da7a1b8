/*
 * Keeps each object's local pose and derives world poses from it on demand. A setter stores the
 * local value and marks the subtree stale; the matrix, its inverse, and rotation with scale are
 * cached separately and rebuilt through the parent's when asked for. Changes of parent or sibling
 * order also update the children lists and the versions that tell of structure changes. The table
 * of pose watchers is shared by all transforms.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/util/Log.h"

namespace engine {
namespace {
// An axis scaled to 0 has no inverse; it gives 0 here instead of infinity or NaN.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

// The inverse of translate * rotate * scale, one level: unscale(unrotate(p - t)).
Affine3 InverseOfLocal(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Quaternion unrotate = Quaternion::Inverse(rotation);
    auto unscale = [&scale](Vector3 v) {
        return Vector3{SafeDivide(v.x, scale.x), SafeDivide(v.y, scale.y), SafeDivide(v.z, scale.z)};
    };
    // The images of the three axes, then of the origin. With position (10, 0, 0), no rotation and
    // scale 2, the x axis becomes 0.5 and the origin -5, so x = 14 maps to 14 * 0.5 - 5 = 2.
    return {unscale(unrotate * Vector3{1, 0, 0}), unscale(unrotate * Vector3{0, 1, 0}),
            unscale(unrotate * Vector3{0, 0, 1}), unscale(unrotate * -position)};
}

std::array<Transform::PoseWatcher, Transform::kMostPoseWatchers> poseWatchers{};
int poseWatcherCount = 0;
}  // namespace

// The slot returned is also the number of the bit that MarkStale tests in `poseWatches_`; -1 means
// no slot was free.
int Transform::AddPoseWatcher(PoseWatcher watcher) {
    if (poseWatcherCount == kMostPoseWatchers) {
        Log::Error("Every pose watcher slot is taken; a cache watching poses cannot be kept");
        return -1;
    }
    poseWatchers[static_cast<size_t>(poseWatcherCount)] = watcher;
    return poseWatcherCount++;
}

void Transform::MarkStale() {
    if (poseWatches_) {
        const std::uint8_t watches = poseWatches_;
        // Cleared before the calls, so a watcher hears of one change only, and a bit it sets again
        // during its call is kept for the next.
        poseWatches_ = 0;
        for (int slot = 0; slot < poseWatcherCount; ++slot)
            if ((watches >> slot) & 1u)
                poseWatchers[static_cast<size_t>(slot)](*this);
    }
    // Rebuilding a child's cache rebuilds the parent's first, so when both caches here are stale
    // those below are stale too. Moving an object twice without a read in between walks its
    // subtree only once.
    if (worldStale_ && inverseStale_)
        return;
    worldStale_ = true;
    inverseStale_ = true;
    for (Transform* child : children_)
        child->MarkStale();
}

void Transform::RefreshWorld() const {
    const Affine3 local = Affine3::TRS(localPosition_, localRotation_, localScale_);
    world_.localToWorld = parent_ ? parent_->World().localToWorld * local : local;
    worldStale_ = false;
    // Rotation and scale are not computed along with the matrix, only marked, so reading positions
    // alone does not pay for them.
    rotationStale_ = true;
    // One counter for all transforms, so two refreshes never share a version.
    static std::uint64_t refreshes = 0;
    poseVersion_ = ++refreshes;
}

void Transform::RefreshRotationAndScale() const {
    if (parent_) {
        const WorldPose& parentPose = parent_->RotationAndScale();
        world_.rotation = parentPose.rotation * localRotation_;
        // A plain product per axis: parent (2, 1, 1) and local (3, 1, 1) give (6, 1, 1). Skew from
        // a rotated child under an uneven scale is not expressed.
        world_.lossyScale = Vector3::Scale(parentPose.lossyScale, localScale_);
    } else {
        world_.rotation = localRotation_;
        world_.lossyScale = localScale_;
    }
    rotationStale_ = false;
}

const Affine3& Transform::WorldToLocalMatrix() const {
    if (inverseStale_) {
        const Affine3 local = InverseOfLocal(localPosition_, localRotation_, localScale_);
        // The inverse of parent * local is the local inverse times the parent's inverse, in that
        // order.
        worldToLocal_ = parent_ ? local * parent_->WorldToLocalMatrix() : local;
        inverseStale_ = false;
    }
    return worldToLocal_;
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkStale();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q.Normalized();
    MarkStale();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkStale();
}

void Transform::SetPosition(Vector3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quaternion world) {
    // Takes the parent's rotation off first: 120 degrees wanted under a parent turned by 90 around
    // the same axis leaves 30.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * world : world);
}

void Transform::StampSubtree(std::uint64_t stamp) {
    hierarchyStamp_ = stamp;
    for (Transform* child : children_)
        child->StampSubtree(stamp);
}

// Shared by all trees, so a transform that changes trees does not meet a number already handed to
// another tree.
std::uint64_t Transform::NextTreeVersion() {
    static std::uint64_t last = 0;
    return ++last;
}

std::uint64_t Transform::TreeStructureVersion() const {
    const Transform* root = this;
    while (root->parent_)
        root = root->parent_;
    return root->treeVersion_;
}

void Transform::NoteTreeStructureChange() {
    Root()->treeVersion_ = NextTreeVersion();
}

void Transform::DetachFromParent() {
    if (!parent_)
        return;
    // Must come while the parent link stands, as the old tree's root can be reached only through
    // it.
    GameObject::NoteStructureChange(*this);
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    treeVersion_ = NextTreeVersion();  // the root of a tree of its own now
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refuses a parent from its own subtree, which would close a loop and make the walks up to the
    // root endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this)))
        return;
    // Pose and activity are read before the move; afterwards they would be worked out from the new
    // parent.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    const bool wasActive = owner_.ActiveInHierarchy();
    DetachFromParent();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    static std::uint64_t lastStamp = 0;
    StampSubtree(++lastStamp);
    MarkStale();
    // Otherwise the local values stay and the object takes its place relative to the new parent.
    // When kept, a world scale of 6 under a parent of scale 2 becomes a local 3, and under a
    // parent of scale 0 it becomes 0.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
        SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)});
    }
    owner_.OnHierarchyChanged(wasActive);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_)
        return owner_.RootSiblingIndex();
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Has no effect on a root.
void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    GameObject::NoteStructureChange(*this);
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts after the removal: moving A to 1 in A, B, C gives B, A, C. SetAsLastSibling
    // passes the count from before it, 3, which is cut to 2, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_)
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// A transform counts as a child of itself, and a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor)
            return true;
    }
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.Name() != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // When the rest of the path is not under this child, the search goes on to the next
        // sibling of the same name: "Arm/Hand" finds the Hand of a second Arm if the first has
        // none.
        if (Transform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

}  // namespace engine
