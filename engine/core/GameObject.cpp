/*
 * Creates game objects, attaches components and keeps each object's cached activity in step with
 * its parent chain. Switching an object or re-parenting it first refreshes the caches of the whole
 * subtree, and only then has the world run the activation or deactivation walk. Changes to the
 * structure also bump the version counters that readers compare.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/ComponentCasts.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/util/Log.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    // Taken before the move below, which hands ownership to the world and leaves the unique_ptr
    // empty.
    GameObject* raw = object.get();
    World::Get().Register(std::move(object));
    if (parent) {
        raw->transform_.SetParent(parent, false);
        raw->sceneHandle_ = parent->gameObject().sceneHandle_;
    }
    return raw;
}

void GameObject::SetLayer(int layer) {
    // An out-of-range layer is logged and the old one kept, so neither the value nor the version
    // changes.
    if (layer < 0 || layer > 31) {
        Log::Warning("Layer out of range 0-31 on " + name_);
        return;
    }
    if (layer_ != layer)
        ++layerVersion_;
    layer_ = layer;
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.Parent();
    // Reads the parent's cached flag instead of walking up, so a parent must be refreshed before
    // its children. An object with activeSelf_ true under an inactive parent gets false.
    const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (active == activeInHierarchy_)
        return;  // the subtree below depends only on this value, so it is current too
    activeInHierarchy_ = active;
    // Components get their copy before the children are visited and before any activation walk
    // starts.
    for (const auto& component : components_)
        component->ownerActiveInHierarchy_ = active;
    for (Transform* child : transform_.Children())
        child->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Counted even if the activity in the hierarchy turns out unchanged, as under an inactive
    // parent.
    NoteStructureChange(transform_);
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    RefreshActiveInHierarchy();
    const bool isActive = ActiveInHierarchy();
    // Under an inactive parent both values are false: the own flag is stored, but no walk runs.
    if (!IsAlive() || wasActive == isActive)
        return;
    if (isActive) {
        World::Get().ActivateHierarchy(*this);
    } else {
        // The deactivation walk must see the object as inactive already, but it runs the
        // callbacks of everything that was active.
        World::Get().DeactivateHierarchy(*this);
    }
}

void GameObject::OnHierarchyChanged(bool wasActiveInHierarchy) {
    NoteStructureChange(transform_);
    // An object moved to the root has no parent to take a scene from and keeps its handle.
    if (transform_.Parent())
        SetSceneRecursive(transform_.Parent()->gameObject().sceneHandle_);
    RefreshActiveInHierarchy();
    const bool isActive = ActiveInHierarchy();
    if (!IsAlive() || wasActiveInHierarchy == isActive)
        return;
    if (isActive) {
        World::Get().ActivateHierarchy(*this);
    } else {
        World::Get().DeactivateHierarchy(*this);
    }
}

void GameObject::SetSceneRecursive(int handle) {
    sceneHandle_ = handle;
    for (Transform* child : transform_.Children())
        child->gameObject().SetSceneRecursive(handle);
}

int GameObject::RootSiblingIndex() const {
    std::vector<GameObject*> roots;
    World::Get().RootObjects(sceneHandle_, roots);
    // An object that is not among the roots, such as a child, gets the number of roots as its
    // index.
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    NoteStructureChange(transform_);
    // Owner, activity copy and cast table are set before the world registers the component, since
    // gameObject() dereferences the owner unchecked.
    raw->owner_ = this;
    raw->ownerActiveInHierarchy_ = activeInHierarchy_;
    raw->casts_ = &ComponentCastTable::For(*raw);
    components_.push_back(std::move(component));
    contactHearersStale_ = true;  // registering tells which contact callbacks it hears
    World::Get().RegisterComponent(*raw);
    return raw;
}

void GameObject::RebuildContactHearers() {
    contactHearersStale_ = false;
    contactHearers_.clear();
    contactCallbacks_ = 0;
    for (const auto& c : components_) {
        // Components that hear nothing are left out, so hearers with masks 1 and 8 give an object
        // mask of 9.
        if (c->contactCallbacks_ == 0 || !c->IsAlive())
            continue;
        contactHearers_.push_back({Ref<Component>(c.get()), c->contactCallbacks_});
        contactCallbacks_ |= c->contactCallbacks_;
    }
}

Component* GameObject::AddComponent(std::string_view typeName) {
    auto component = ComponentRegistry::Create(typeName);
    // Nothing has been attached at this point, so an unknown name leaves the object as it was.
    if (!component) {
        Log::Error("Unknown component type '" + std::string(typeName) + "' on " + name_);
        return nullptr;
    }
    return Attach(std::move(component));
}

}  // namespace engine
