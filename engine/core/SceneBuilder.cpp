/*
 * Turns JSON object descriptions into live objects and live objects back into descriptions. A
 * build runs inside one creation batch: objects are created parent before child, and references to
 * other objects are queued in a resolver together with the ids and roots met on the way. Once the
 * trees exist the queue is resolved, then the batch ends, and content errors gathered in the read
 * context are logged last. Prefab expansion merges one description with its base chain; a child
 * that names a prefab is expanded later, when that child is built.
 */
#include "engine/core/SceneBuilder.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/reflect/JsonDiscard.h"
#include "engine/reflect/MathFields.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

// An axis that is left out takes the fallback's value: {"x":2} read with a fallback of one gives
// (2, 1, 1).
Vector3 ReadVector(const Json& json, Vector3 fallback) {
    if (!json.is_object())
        return fallback;
    return {json.value("x", fallback.x), json.value("y", fallback.y), json.value("z", fallback.z)};
}

Json WriteVector(Vector3 v) {
    return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

// Serves a single build. Lookups wait until ResolveAll, so a reference may name an object that
// comes later in the file. The object pointers are not owned.
class BuildResolver : public ReferenceResolver {
public:
    void Defer(std::string reference, std::function<void(GameObject*)> assign) override {
        pending_.push_back({std::move(reference), std::move(assign)});
    }
    // An id used twice refers to the object built last, because the later entry overwrites the
    // earlier one.
    void AddId(const std::string& id, GameObject* object) { ids_[id] = object; }
    void AddRoot(GameObject* object) { roots_.push_back(object); }

    void ResolveAll() {
        for (auto& [reference, assign] : pending_) {
            GameObject* target = Lookup(reference);
            if (!target)
                Log::Error("Unresolved reference '" + reference + "'");
            // Runs with null after a failed lookup too, so no queued assignment is skipped.
            assign(target);
        }
        pending_.clear();
    }

private:
    // Ids of this build go first, and that order matters for copies: Describe writes "#12" both as
    // an object's id and as references to it, so in a rebuilt tree "#12" finds the new object.
    // Only when the build has no such id does "#12" mean the live object with instance id 12.
    GameObject* Lookup(const std::string& reference) const {
        if (reference.empty())
            return nullptr;
        if (auto it = ids_.find(reference); it != ids_.end())
            return it->second;
        if (reference[0] == '#') {
            return World::Get().FindByInstanceId(std::strtoll(reference.c_str() + 1, nullptr, 10));
        }
        if (reference[0] == '/')
            return LookupPath(std::string_view(reference).substr(1));
        return nullptr;
    }

    // The path comes without its leading slash: for "Room0/Door/Handle" the head is "Room0" and
    // Transform::Find gets "Door/Handle". Only roots of this build are searched. When several
    // share the name, the next one is tried if the rest of the path is not found under the first.
    GameObject* LookupPath(std::string_view path) const {
        const size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        for (GameObject* root : roots_) {
            if (root->Name() != head)
                continue;
            if (slash == std::string_view::npos)
                return root;
            if (Transform* found = root->transform().Find(path.substr(slash + 1)))
                return &found->gameObject();
        }
        return nullptr;
    }

    std::vector<std::pair<std::string, std::function<void(GameObject*)>>> pending_;
    std::map<std::string, GameObject*> ids_;
    std::vector<GameObject*> roots_;
};

// The member `key` of the object description `d`, or null. A description is asked for a dozen
// keys, and the library's look-up measures the key and compares it with every member's name;
// here names of another length are passed over at once.
const Json* Member(const Json& d, std::string_view key) {
    // `d` must be an object, since get_ref throws for another type; BuildExpandedTree checks this
    // before its first look-up. The pointer returned points into `d` and is good only as long as
    // `d` is neither changed nor destroyed.
    for (const auto& [name, value] : d.get_ref<const Json::object_t&>()) {
        if (name == key)
            return &value;
    }
    return nullptr;
}

// Member's answer as `value(key, fallback)` gives it.
template <class T>
T MemberOr(const Json& d, std::string_view key, T fallback) {
    // The fallback stands in for an absent key only; a value that is present is converted,
    // whatever its type.
    const Json* member = Member(d, key);
    return member ? member->get<T>() : fallback;
}

// An absent key leaves that part of the transform as it was created. A bare number as rotation
// turns around z, so 90 becomes (0, 0, 90); missing axes become 0 for position and rotation but 1
// for scale, so that {"x":2} does not flatten the object.
void ApplyTransform(const Json& d, Transform& t) {
    if (const Json* position = Member(d, "position"))
        t.SetLocalPosition(ReadVector(*position, Vector3::Zero()));
    if (const Json* rotation = Member(d, "rotation")) {
        const Json& r = *rotation;
        t.SetLocalEulerAngles(r.is_number() ? Vector3{0, 0, r.get<float>()} : ReadVector(r, Vector3::Zero()));
    }
    if (const Json* scale = Member(d, "scale"))
        t.SetLocalScale(ReadVector(*scale, Vector3::One()));
}

void AddComponents(const Json& d, GameObject& object, ReadContext& context) {
    const Json* components = Member(d, "components");
    if (!components)
        return;
    for (const Json& cd : *components) {
        const std::string type = cd.value("type", "");
        Component* component = object.AddComponent(type);
        // An unknown type costs only this component: its fields are passed over and the next entry
        // is still added.
        if (!component)
            continue;
        if (cd.contains("enabled"))
            component->SetEnabled(cd["enabled"].get<bool>());
        if (cd.contains("fields")) {
            // While the fields are read the context carries a path such as "Room0.RoomView".
            ReadPathScope scope(context, object.Name() + "." + type);
            component->ReadFieldsJson(cd["fields"], context);
        }
    }
}

// Declared ahead because the two builders call each other: BuildExpandedTree hands each child to
// BuildTree, which merges the child's own prefab before building it.
GameObject* BuildTree(const Json& raw, Transform* parent, BuildResolver& resolver, ReadContext& context);

// `d`: a description whose own prefab base is applied; its children may still name theirs.
GameObject* BuildExpandedTree(const Json& d, Transform* parent, BuildResolver& resolver, ReadContext& context,
                              const SceneBuilder::RootPose* pose = nullptr) {
    if (!d.is_object()) {
        Log::Error("An object description must be a JSON object");
        return nullptr;
    }
    GameObject* object = GameObject::Create(MemberOr<std::string>(d, "name", "GameObject"), parent);
    // Registered before components and children are built; an id that is not a string is ignored.
    if (const Json* id = Member(d, "id"); id && id->is_string())
        resolver.AddId(id->get<std::string>(), object);
    object->SetTag(MemberOr<std::string>(d, "tag", "Untagged"));
    object->SetLayer(MemberOr(d, "layer", 0));
    ApplyTransform(d, object->transform());
    // Overrides position and rotation after the description's were applied, and keeps its scale.
    // Only the root can get a pose, as children are built through BuildTree, which passes none.
    if (pose) {
        object->transform().SetLocalPosition(pose->position);
        object->transform().SetLocalEulerAngles(pose->eulerAngles);
    }
    // Activity is set before components exist, so nothing is activated twice.
    if (!MemberOr(d, "active", true))
        object->SetActive(false);
    AddComponents(d, *object, context);
    // The result is not needed here: a child that could not be built is left out and its siblings
    // still follow.
    if (const Json* children = Member(d, "children")) {
        for (const Json& child : *children)
            BuildTree(child, &object->transform(), resolver, context);
    }
    return object;
}

GameObject* BuildTree(const Json& raw, Transform* parent, BuildResolver& resolver, ReadContext& context) {
    // Most descriptions name no prefab: they are built in place rather than copied first.
    if (!raw.is_object() || !raw.contains("prefab"))
        return BuildExpandedTree(raw, parent, resolver, context);
    Json d = SceneBuilder::ExpandPrefab(raw);
    if (d.is_null())
        return nullptr;  // its prefab chain loops, which was reported
    GameObject* built = BuildExpandedTree(d, parent, resolver, context);
    // Only now, since the build reads `d` and its children by reference.
    DiscardJson(d);
    return built;
}

// Builds the roots that `buildRoot` makes inside one creation batch, then resolves references.
template <class BuildRoot>
std::vector<GameObject*> BuildInBatch(BuildRoot&& buildRoot) {
    std::vector<GameObject*> roots;
    BuildResolver resolver;
    ReadContext context;
    // Field readers get at the resolver through this pointer, so resolver and context must live
    // until the build is over.
    context.user = &resolver;
    World& world = World::Get();
    world.BeginBatch();
    buildRoot(resolver, context, roots);
    // Has to stand between the two: references can name any object of the build, so all must
    // exist, and ending the batch lets the objects wake, which must find their references set.
    resolver.ResolveAll();
    world.EndBatch();
    for (const auto& error : context.errors)
        Log::Error("Content: " + error);
    return roots;
}

// Null roots are dropped, so a build may return fewer objects than it was given descriptions.
// Registering the root is what makes paths such as "/Room0" resolvable.
void AddRoot(GameObject* root, BuildResolver& resolver, std::vector<GameObject*>& roots) {
    if (!root)
        return;
    roots.push_back(root);
    resolver.AddRoot(root);
}

}  // namespace

// With a `parent`, the described objects still count as the roots for references: a path starts at
// their names, not at the parent's.
std::vector<GameObject*> SceneBuilder::Build(const Json& descriptions, Transform* parent) {
    if (!descriptions.is_array()) {
        Log::Error("A scene's objects must be a JSON array");
        return {};
    }
    return BuildInBatch([&](BuildResolver& resolver, ReadContext& context, std::vector<GameObject*>& roots) {
        for (const Json& d : descriptions)
            AddRoot(BuildTree(d, parent, resolver, context), resolver, roots);
    });
}

// Null when the description is not an object or its prefab chain loops.
GameObject* SceneBuilder::BuildOne(const Json& description, Transform* parent) {
    const auto roots =
        BuildInBatch([&](BuildResolver& resolver, ReadContext& context, std::vector<GameObject*>& out) {
            AddRoot(BuildTree(description, parent, resolver, context), resolver, out);
        });
    return roots.empty() ? nullptr : roots.front();
}

// Skips the merge for the root alone; children that name a prefab are still expanded. A "prefab"
// key left in `expanded` has no effect on the root.
GameObject* SceneBuilder::BuildOneExpanded(const Json& expanded, Transform* parent, const RootPose* pose) {
    const auto roots =
        BuildInBatch([&](BuildResolver& resolver, ReadContext& context, std::vector<GameObject*>& out) {
            AddRoot(BuildExpandedTree(expanded, parent, resolver, context, pose), resolver, out);
        });
    return roots.empty() ? nullptr : roots.front();
}

// Works down the tree recursively and leaves out components and children that are no longer alive.
// The result names no prefab, so it holds the full values and rebuilds without one.
Json SceneBuilder::Describe(const GameObject& object) {
    Json d = Json::object();
    d["id"] = DescribeReference(&object);
    d["name"] = object.Name();
    d["tag"] = object.Tag();
    d["layer"] = object.Layer();
    // The object's own flag, not the effective one: a child switched on under an inactive parent
    // is written as active.
    d["active"] = object.ActiveSelf();
    const Transform& t = object.transform();
    d["position"] = WriteVector(t.LocalPosition());
    d["rotation"] = WriteVector(t.LocalEulerAngles());
    d["scale"] = WriteVector(t.LocalScale());
    Json components = Json::array();
    for (const auto& c : object.Components()) {
        if (!c->IsAlive())
            continue;
        components.push_back(
            Json{{"type", c->TypeName()}, {"enabled", c->Enabled()}, {"fields", c->WriteFieldsJson()}});
    }
    d["components"] = std::move(components);
    Json children = Json::array();
    for (const Transform* child : t.Children()) {
        if (child->gameObject().IsAlive())
            children.push_back(Describe(child->gameObject()));
    }
    d["children"] = std::move(children);
    return d;
}

namespace {

// `chain`: the prefabs expanded so far, outermost first. Null when the chain loops.
Json ExpandPrefabChain(const Json& description, std::vector<std::string>& chain) {
    // End of the recursion: a description without a prefab is the innermost base, and overrides
    // are merged onto it on the way back out.
    if (!description.is_object() || !description.contains("prefab"))
        return description;
    const std::string name = description["prefab"].get<std::string>();
    const bool loops = std::find(chain.begin(), chain.end(), name) != chain.end();
    // Pushed even when it repeats, so the report shows the closed loop: A based on B based on A
    // gives A, B, A.
    chain.push_back(name);
    if (loops) {
        PrefabLibrary::ReportBaseLoop(chain);
        return nullptr;
    }
    const Json* base = PrefabLibrary::Find(name);
    // With an unknown prefab the description stands for itself, and the object is built from its
    // own keys.
    if (!base)
        return description;
    // The base is expanded completely first, so of several prefabs in a chain the one nearest to
    // the description has the last word.
    Json merged = ExpandPrefabChain(*base, chain);
    if (merged.is_null())
        return merged;
    for (const auto& [key, value] : description.items()) {
        if (key == "prefab" || key == "components" || key == "children")
            continue;
        // Replaces the whole value, not its parts: {"x":5} over a base position of (1, 2, 3) is
        // later read as (5, 0, 0).
        merged[key] = value;
    }
    if (description.contains("components")) {
        // Indexing adds a null member when the base has none, which the next check turns into an
        // array.
        Json& components = merged["components"];
        if (!components.is_array())
            components = Json::array();
        for (const Json& overrideComponent : description["components"]) {
            const std::string type = overrideComponent.value("type", "");
            // Matches by type and takes the first hit. The search also covers entries added by
            // this loop, so two new entries of one type in the description end up merged into one
            // component.
            auto existing = std::find_if(components.begin(), components.end(),
                                         [&](const Json& c) { return c.value("type", "") == type; });
            if (existing == components.end()) {
                components.push_back(overrideComponent);
                continue;
            }
            if (overrideComponent.contains("enabled"))
                (*existing)["enabled"] = overrideComponent["enabled"];
            if (overrideComponent.contains("fields")) {
                // Merged field by field: base {"a":1,"b":2} with {"b":3} gives {"a":1,"b":3}. A
                // nested object inside a field is replaced whole.
                for (const auto& [field, value] : overrideComponent["fields"].items())
                    (*existing)["fields"][field] = value;
            }
        }
    }
    // Appended after the base's children and never matched by name, so a child with the same name
    // as one in the prefab becomes a second object.
    if (description.contains("children")) {
        Json& children = merged["children"];
        if (!children.is_array())
            children = Json::array();
        for (const Json& child : description["children"])
            children.push_back(child);
    }
    return merged;
}

}  // namespace

Json SceneBuilder::ExpandPrefab(const Json& description) {
    // A fresh chain for each call, so siblings may use the same prefab without this counting as a
    // loop.
    std::vector<std::string> chain;
    return ExpandPrefabChain(description, chain);
}

// `object` must not be null. The number is what the resolver's look-up parses after the "#".
std::string DescribeReference(const GameObject* object) {
    return "#" + std::to_string(object->InstanceId());
}

}  // namespace engine
