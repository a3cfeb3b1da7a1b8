#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/reflect/Json.h"

namespace engine {

class GameObject;
class Transform;

// Builds objects from the scene and prefab file format and describes live objects in it.
//
// An object description:
//   { "id": "optional local id", "name": "Room0", "tag": "Untagged", "layer": 0, "active": true,
//     "position": {"x":0,"y":0,"z":0}, "rotation": {"x":0,"y":0,"z":0} or a z angle in degrees,
//     "scale": {"x":1,"y":1,"z":1},
//     "prefab": "optional prefab name whose description this one overrides",
//     "components": [{"type": "RoomView", "enabled": true, "fields": {...}}],
//     "children": [ ...descriptions... ] }
// With "prefab", the prefab's description is the base: the keys given here replace its keys,
// "fields" of a component whose type the prefab already has are merged into it, other
// components and the children are added.
class SceneBuilder {
public:
    // Creates every description of the array as a root (under `parent` when given) inside one
    // creation batch: all fields and references are set before the first Awake. Unresolved
    // references and unknown component types are logged and left empty.
    static std::vector<GameObject*> Build(const Json& descriptions, Transform* parent = nullptr);
    static GameObject* BuildOne(const Json& description, Transform* parent = nullptr);
    // A root's local pose put in place of its description's before anything is activated.
    struct RootPose {
        Vector3 position;
        Vector3 eulerAngles;
    };
    // BuildOne for a description whose own prefab base is already applied (ExpandPrefab's
    // result, which prefab instantiation keeps per prefab), optionally placed at `pose`.
    static GameObject* BuildOneExpanded(const Json& expanded, Transform* parent = nullptr,
                                        const RootPose* pose = nullptr);
    // Ids are written as "#<instance id>", so a rebuilt copy maps references inside the tree.
    static Json Describe(const GameObject& object);
    // Applies the prefab base of a description (see above); descriptions without one are
    // returned unchanged. A base chain that comes back to a prefab already in it is reported
    // once and gives null: nothing is built from it.
    static Json ExpandPrefab(const Json& description);
};

}  // namespace engine
