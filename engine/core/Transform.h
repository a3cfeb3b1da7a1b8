#pragma once

#include <string_view>
#include <vector>

#include <cstdint>

#include "engine/math/Affine3.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent, and the ordered list of
// its children. Every game object owns exactly one; it is not a separate component here.
//
// World poses are cached: a change of a local value or of the parent marks the transform and
// its whole subtree stale, and the next read recomputes only the stale part of the parent chain.
// Per-frame readers (rendering, physics sync, UI) may therefore read world values freely.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Local space.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // World space.
    Vector3 Position() const { return LocalToWorldMatrix().origin; }
    void SetPosition(Vector3 world);
    Quaternion Rotation() const { return RotationAndScale().rotation; }
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // Product of the scales up the hierarchy, ignoring rotation.
    Vector3 LossyScale() const { return RotationAndScale().lossyScale; }
    void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }

    // Local units to world units: parents' translation, rotation and scale included.
    const Affine3& LocalToWorldMatrix() const { return World().localToWorld; }
    // World units to local units; an axis with zero scale anywhere up the chain maps to 0.
    const Affine3& WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().Apply(local); }
    // World point into this transform's local space. An axis with zero scale maps to 0.
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().Apply(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3{1, 0, 0}; }

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    // With worldPositionStays the world position, rotation and scale are kept; otherwise the local
    // values are kept and the world pose follows the new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // Direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    // Changes whenever this transform or one of its ancestors gets another parent, so a reader
    // can cache what it found up the parent chain (sorting groups, canvases).
    std::uint64_t HierarchyStamp() const { return hierarchyStamp_; }
    // GameObject::StructureVersion confined to this transform's tree (its root and everything
    // below): it changes with every structure change inside the tree and when the transform
    // moves to another tree. No two trees share a value, so a reader keeping what it found in a
    // subtree is not misled when a tree is taken apart or another takes its place.
    std::uint64_t TreeStructureVersion() const;
    void NoteTreeStructureChange();
    // A number that changes whenever the world pose is recomputed (unique across transforms, never
    // 0), so a cache that stored it knows the pose is unchanged while it reads the same.
    std::uint64_t PoseVersion() const {
        World();
        return poseVersion_;
    }

    // Pose watching, for caches of things computed from the world pose (the render system's
    // grid of renderers at rest, the bodies the physics world need not place): a watcher is
    // called once when a transform it watches may have changed its world pose (it, an ancestor
    // or the parent changed), and that watch ends with the call. Each of the process's few
    // watchers is added once and watches by the slot it got. Watch only a transform whose world
    // pose was just read.
    using PoseWatcher = void (*)(Transform&);
    static constexpr int kMostPoseWatchers = 8;
    // The watcher's slot, or -1 (and an error) when all are taken.
    static int AddPoseWatcher(PoseWatcher watcher);
    void WatchPose(int slot) {
        if (slot >= 0 && slot < kMostPoseWatchers)
            poseWatches_ = static_cast<std::uint8_t>(poseWatches_ | (1u << slot));
    }

private:
    struct WorldPose {
        Affine3 localToWorld;
        // Composed on first read after a refresh: most moving transforms are only drawn.
        Quaternion rotation;
        Vector3 lossyScale = Vector3::One();
    };

    const WorldPose& World() const {
        if (worldStale_)
            RefreshWorld();
        return world_;
    }
    const WorldPose& RotationAndScale() const {
        const WorldPose& pose = World();
        if (rotationStale_)
            RefreshRotationAndScale();
        return pose;
    }
    void RefreshWorld() const;
    void RefreshRotationAndScale() const;
    void MarkStale();
    void StampSubtree(std::uint64_t stamp);
    void DetachFromParent();
    static std::uint64_t NextTreeVersion();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    std::uint64_t hierarchyStamp_ = 0;
    std::uint64_t treeVersion_ = NextTreeVersion();  // read at the root only
    // A stale transform has only stale descendants, so marking stops at the first stale one.
    mutable bool worldStale_ = true;
    mutable bool rotationStale_ = true;  // world_.rotation and lossyScale, while the world is fresh
    std::uint8_t poseWatches_ = 0;       // a bit per watcher slot
    mutable bool inverseStale_ = true;
    mutable std::uint64_t poseVersion_ = 0;
    mutable WorldPose world_;
    mutable Affine3 worldToLocal_;
};

}  // namespace engine
