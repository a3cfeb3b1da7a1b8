#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/JsonCodec.h"

namespace engine {

// Resolves the references written in scene and prefab files once every object of a load exists.
// A reference is a JSON string: the "id" of an object in the same file, a path of names from a
// root of the file ("/World/Room0/Spawn"), or "#<instance id>" of a live object (used when a
// live object is cloned). Null is an empty reference.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual void Defer(std::string reference, std::function<void(GameObject*)> assign) = 0;
};

inline ReferenceResolver* ResolverOf(ReadContext& context) {
    return static_cast<ReferenceResolver*>(context.user);
}

// Written as "#<instance id>" so that clones can map references inside the cloned tree.
std::string DescribeReference(const GameObject* object);

template <class T>
struct JsonCodec<Ref<T>> {
    static Json Write(const Ref<T>& ref) {
        const T* target = ref.Get();
        if (!target)
            return nullptr;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            return DescribeReference(target);
        } else {
            return DescribeReference(&target->gameObject());
        }
    }
    static void Read(const Json& json, Ref<T>& out, ReadContext& context) {
        if (json.is_null()) {
            out.Reset();
            return;
        }
        if (!json.is_string())
            return ReportWrongJsonType(json, "object reference", context);
        ReferenceResolver* resolver = ResolverOf(context);
        if (!resolver)
            return context.AddError("object references can only be read while loading content");
        resolver->Defer(json.get<std::string>(), [&out, path = context.path](GameObject* object) {
            if constexpr (std::is_base_of_v<GameObject, T>) {
                out = object;
            } else {
                out = object ? object->GetComponent<T>() : nullptr;
            }
        });
    }
};

// A scene-wired transform. Transforms are not objects of their own, so the reference holds the
// game object and reads as empty once it is destroyed.
class TransformRef {
public:
    TransformRef() = default;
    TransformRef(Transform* t) : object_(t ? &t->gameObject() : nullptr) {}  // NOLINT
    Transform* Get() const { return object_ ? &object_->transform() : nullptr; }
    Transform* operator->() const { return Get(); }
    explicit operator bool() const { return static_cast<bool>(object_); }
    operator Transform*() const { return Get(); }  // NOLINT
    Ref<GameObject>& Object() { return object_; }
    const Ref<GameObject>& Object() const { return object_; }

private:
    Ref<GameObject> object_;
};

template <>
struct JsonCodec<TransformRef> {
    static Json Write(const TransformRef& ref) { return JsonCodec<Ref<GameObject>>::Write(ref.Object()); }
    static void Read(const Json& json, TransformRef& out, ReadContext& context) {
        JsonCodec<Ref<GameObject>>::Read(json, out.Object(), context);
    }
};

}  // namespace engine
