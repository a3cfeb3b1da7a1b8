#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

class GameObject;
class Transform;

// Names a prefab of content/prefabs/ (written in files as its name, "" for none).
struct PrefabRef {
    std::string name;
    bool IsSet() const { return !name.empty(); }
    bool operator==(const PrefabRef&) const = default;
};

template <>
struct JsonCodec<PrefabRef> {
    static Json Write(const PrefabRef& p) { return p.name; }
    static void Read(const Json& json, PrefabRef& out, ReadContext& context) {
        if (json.is_null()) {
            out.name.clear();
        } else if (json.is_string()) {
            out.name = json.get<std::string>();
        } else {
            ReportWrongJsonType(json, "prefab name", context);
        }
    }
};

// The parsed prefab files, read once from the content folder. Tests can register their own.
class PrefabLibrary {
public:
    // Null (and one logged error) when the prefab does not exist or does not parse.
    static const Json* Find(std::string_view name);
    // Whether Find would give a prefab (registered, or a file in the content folder), without
    // logging anything.
    static bool Exists(std::string_view name);
    static void Register(std::string_view name, Json description);
    static void Clear();
    // Logs one error per looping base chain ("A -> B -> A"), however often it is met.
    static void ReportBaseLoop(const std::vector<std::string>& chain);
};

// Creates a prefab's objects under `parent` (or at the root of the active scene); the copy keeps
// the active flag of the prefab's root. Null when the prefab is unknown.
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const PrefabRef& prefab, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Clones a live object and its children. References inside the cloned tree point at the
// clones; references to anything else keep pointing at the original targets.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace engine
