#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/reflect/JsonText.h"
#include "engine/render/ContentValues.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

struct Library {
    std::map<std::string, std::unique_ptr<SpriteDefinition>, std::less<>> sprites;
    std::set<std::string, std::less<>> reportedMissing;
    bool contentLoaded = false;
};

Library& Lib() {
    static Library library;
    return library;
}

const std::map<std::string_view, SpriteShape> kShapeNames = {
    {"rect", SpriteShape::Rect},       {"roundedRect", SpriteShape::RoundedRect},
    {"circle", SpriteShape::Circle},   {"ellipse", SpriteShape::Ellipse},
    {"polygon", SpriteShape::Polygon}, {"capsule", SpriteShape::Capsule},
    {"image", SpriteShape::Image}};

void LoadContentSprites() {
    Library& lib = Lib();
    if (lib.contentLoaded)
        return;
    lib.contentLoaded = true;
    const auto folder = ContentFolder::Path() / "sprites";
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());  // a fixed order: later files override earlier names
    for (const auto& file : files) {
        std::string text;
        if (ReadTextFile(file, text))
            SpriteLibrary::LoadText(text, file.string());
    }
}

void ResolveImage(SpriteDefinition& definition, bool sizeGiven) {
    if (definition.shape != SpriteShape::Image || definition.image.empty())
        return;
    definition.texture = TextureStore::LoadContentImage(definition.image);
    const TextureStore::Entry* entry = TextureStore::Get(definition.texture);
    if (!entry)
        return;
    if (definition.imageRect.IsEmpty())
        definition.imageRect = {0, 0, static_cast<float>(entry->pixels.width),
                                static_cast<float>(entry->pixels.height)};
    if (!sizeGiven && definition.pixelsPerUnit > 0.0f)
        definition.size = {definition.imageRect.width / definition.pixelsPerUnit,
                           definition.imageRect.height / definition.pixelsPerUnit};
}

template <class T, class Reader>
void ReadKey(const Json& json, const char* key, T& out, Reader reader, std::string_view where) {
    const auto found = json.find(key);
    if (found == json.end())
        return;
    if (!reader(*found, out))
        Log::Error(std::string(where) + ": \"" + key + "\" has an unusable value; default kept");
}

bool ReadFloatArray(const Json& json, float* out, size_t count) {
    if (!json.is_array() || json.size() != count)
        return false;
    for (size_t i = 0; i < count; ++i) {
        if (!ReadContentFloat(json[i], out[i]))
            return false;
    }
    return true;
}

}  // namespace

SpriteDefinition SpriteLibrary::FromJson(std::string_view name, const Json& json, std::string_view origin) {
    SpriteDefinition d;
    d.name = std::string(name);
    const std::string where = std::string(origin) + " sprite '" + d.name + "'";
    if (!json.is_object()) {
        Log::Error(where + " is not an object; drawn as a white square");
        return d;
    }
    ReadKey(
        json, "shape", d.shape,
        [](const Json& j, SpriteShape& out) {
            if (!j.is_string())
                return false;
            const auto found = kShapeNames.find(j.get_ref<const std::string&>());
            if (found == kShapeNames.end())
                return false;
            out = found->second;
            return true;
        },
        where);
    ReadKey(json, "size", d.size, ReadContentVector2, where);
    ReadKey(json, "pivot", d.pivot, ReadContentVector2, where);
    ReadKey(json, "color", d.color, ReadContentColor, where);
    ReadKey(json, "cornerRadius", d.cornerRadius, ReadContentFloat, where);
    ReadKey(json, "outlineColor", d.outlineColor, ReadContentColor, where);
    ReadKey(json, "outlineWidth", d.outlineWidth, ReadContentFloat, where);
    ReadKey(json, "pixelsPerUnit", d.pixelsPerUnit, ReadContentFloat, where);
    ReadKey(
        json, "points", d.points,
        [](const Json& j, std::vector<Vector2>& out) {
            if (!j.is_array())
                return false;
            std::vector<Vector2> points(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                if (!ReadContentVector2(j[i], points[i]))
                    return false;
            }
            out = std::move(points);
            return true;
        },
        where);
    ReadKey(
        json, "image", d.image,
        [](const Json& j, std::string& out) {
            if (!j.is_string())
                return false;
            out = j.get<std::string>();
            return true;
        },
        where);
    ReadKey(
        json, "imageRect", d.imageRect,
        [](const Json& j, RectF& out) {
            float v[4];
            if (!ReadFloatArray(j, v, 4))
                return false;
            out = {v[0], v[1], v[2], v[3]};
            return true;
        },
        where);
    ReadKey(
        json, "border", d.border,
        [](const Json& j, SpriteBorder& out) {
            float v[4];
            if (!ReadFloatArray(j, v, 4))
                return false;
            out = {v[0], v[1], v[2], v[3]};
            return true;
        },
        where);
    if (d.shape == SpriteShape::Polygon && d.points.size() < 3) {
        Log::Error(where + " is a polygon with fewer than 3 points; drawn as a rectangle");
        d.shape = SpriteShape::Rect;
    }
    if (d.shape == SpriteShape::Image && d.image.empty()) {
        Log::Error(where + " is an image without \"image\"; drawn as a rectangle");
        d.shape = SpriteShape::Rect;
    }
    ResolveImage(d, json.contains("size"));
    return d;
}

int SpriteLibrary::LoadText(std::string_view text, std::string_view origin) {
    std::string error;
    const auto json = ParseJsonText(text, &error);
    if (!json || !json->is_object() || !json->contains("sprites") || !(*json)["sprites"].is_object()) {
        Log::Error(std::string(origin) + " has no \"sprites\" object" + (error.empty() ? "" : ": " + error));
        return 0;
    }
    int count = 0;
    for (const auto& [name, definition] : (*json)["sprites"].items()) {
        Register(FromJson(name, definition, origin));
        ++count;
    }
    return count;
}

const SpriteDefinition* SpriteLibrary::Find(std::string_view name) {
    LoadContentSprites();
    Library& lib = Lib();
    if (const auto found = lib.sprites.find(name); found != lib.sprites.end())
        return found->second.get();
    if (!name.empty() && lib.reportedMissing.emplace(name).second)
        Log::Warning("Unknown sprite '" + std::string(name) + "'");
    return nullptr;
}

const SpriteDefinition& SpriteLibrary::Register(SpriteDefinition definition) {
    LoadContentSprites();
    Library& lib = Lib();
    lib.reportedMissing.erase(definition.name);
    if (const auto found = lib.sprites.find(definition.name); found != lib.sprites.end()) {
        *found->second = std::move(definition);
        return *found->second;
    }
    auto stored = std::make_unique<SpriteDefinition>(std::move(definition));
    const SpriteDefinition& result = *stored;
    lib.sprites.emplace(stored->name, std::move(stored));
    return result;
}

}  // namespace engine
