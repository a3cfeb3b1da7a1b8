#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class World;

// A node of the scene: name, tag, layer, active flag, a transform and its components.
// Game objects are owned by the world; create them with GameObject::Create and remove them with
// World::Destroy.
class GameObject : public Object {
public:
    // Created active, under `parent` (or at the root of the active scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and re-parenting, so reading it walks no parent chain.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    int SceneHandle() const { return sceneHandle_; }

    template <class T>
    T* AddComponent();
    // Creates a component by its registered type name; null (and a logged error) when unknown.
    Component* AddComponent(std::string_view typeName);

    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    // This object first, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // A component whose type may hear a contact callback, with those callbacks (bits of
    // Component::ContactCallback).
    struct ContactHearer {
        Ref<Component> component;
        std::uint8_t callbacks = 0;
    };
    // The components whose type may hear a contact callback, in the order of Components(), so
    // that delivering a contact passes over the others without touching them. Built when first
    // asked for after a component was added; destroyed ones read as null until then.
    const std::vector<ContactHearer>& ContactHearers() {
        RefreshContactHearers();
        return contactHearers_;
    }
    // The callbacks any of ContactHearers() may hear: one test skips an object nobody on hears.
    std::uint8_t ContactCallbacks() {
        RefreshContactHearers();
        return contactCallbacks_;
    }

    // Changes whenever any object is activated, deactivated, re-parented, moved among its
    // siblings or destroyed, or gets a component, so that a reader can keep what it found in a
    // subtree (or up the parent chain) until then. Transform::TreeStructureVersion is the same
    // for one tree.
    static std::uint64_t StructureVersion() { return structureVersion_; }
    // A change at `where`, in its tree.
    static void NoteStructureChange(Transform& where) {
        ++structureVersion_;
        where.NoteTreeStructureChange();
    }
    // Changes whenever the layer of any object changes.
    static std::uint64_t LayerVersion() { return layerVersion_; }

    // Engine-internal: called by Transform after a re-parent, with the activity before it.
    void OnHierarchyChanged(bool wasActiveInHierarchy);
    int RootSiblingIndex() const;

private:
    friend class World;
    explicit GameObject(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    void RefreshContactHearers() {
        if (contactHearersStale_)
            RebuildContactHearers();
    }
    void RebuildContactHearers();
    void SetSceneRecursive(int handle);
    // Recomputes the cached activity from the parent's and passes a change down the subtree.
    void RefreshActiveInHierarchy();

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    int sceneHandle_ = 0;
    bool destroyQueued_ = false;
    bool inBatchRoots_ = false;  // listed among the open creation batch's objects (World)
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<ContactHearer> contactHearers_;
    std::uint8_t contactCallbacks_ = 0;
    bool contactHearersStale_ = false;
    static inline std::uint64_t structureVersion_ = 1;
    static inline std::uint64_t layerVersion_ = 1;
};

}  // namespace engine

// Component must be complete for the lookups below.
#include "engine/core/Component.h"

namespace engine {

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(Attach(std::make_unique<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (!c->IsAlive())
            continue;
        if (T* typed = c->template As<T>())
            return typed;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (!c->IsAlive())
            continue;
        if (T* typed = c->template As<T>())
            out.push_back(typed);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy())
        return nullptr;
    if (T* own = GetComponent<T>())
        return own;
    for (Transform* child : transform_.Children()) {
        if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy())
        return;
    GetComponents<T>(out);
    for (Transform* child : transform_.Children())
        child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent()) {
        if (T* found = t->gameObject().GetComponent<T>())
            return found;
    }
    return nullptr;
}

}  // namespace engine
