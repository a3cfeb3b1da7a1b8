/*
 * Parses sprite definitions from JSON and keeps them by name in one library shared by the whole
 * program. The first Find or Register loads the content folder: each file goes through LoadText,
 * each entry through FromJson, and the result through Register. Bad values are logged and replaced
 * by defaults, so a faulty entry still yields a sprite that can be drawn. Register also raises the
 * counter behind Generation, which tells holders of a failed look-up to try again.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "engine/reflect/JsonText.h"
#include "engine/render/ContentValues.h"
#include "engine/render/DefinitionStore.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

struct Library {
    DefinitionStore<SpriteDefinition> sprites;
    // Names already warned about, so that a look-up repeated every frame logs once.
    std::set<std::string, std::less<>> reportedMissing;
    bool contentLoaded = false;
};

Library& Lib() {
    static Library library;
    return library;
}

// Matching is exact, including case: "roundedRect" is known, "RoundedRect" is not.
const std::map<std::string_view, SpriteShape> kShapeNames = {
    {"rect", SpriteShape::Rect},       {"roundedRect", SpriteShape::RoundedRect},
    {"circle", SpriteShape::Circle},   {"ellipse", SpriteShape::Ellipse},
    {"polygon", SpriteShape::Polygon}, {"capsule", SpriteShape::Capsule},
    {"image", SpriteShape::Image}};

void LoadContentSprites() {
    Library& lib = Lib();
    if (lib.contentLoaded)
        return;
    // Must be set before the loop: LoadText calls Register, which calls this function again, and
    // the flag ends that second call at once.
    lib.contentLoaded = true;
    for (const auto& file : ContentJsonFiles("sprites")) {
        std::string text;
        if (ReadTextFile(file, text))
            SpriteLibrary::LoadText(text, file.string());
    }
}

// Needs the final shape, image, imageRect and pixelsPerUnit, so FromJson calls it last. If the
// texture's size is unknown, imageRect and size stay as they were.
void ResolveImage(SpriteDefinition& definition, bool sizeGiven) {
    if (definition.shape != SpriteShape::Image || definition.image.empty())
        return;
    definition.texture = TextureStore::LoadContentImage(definition.image);
    const std::optional<TextureStore::Size> size = TextureStore::SizeOf(definition.texture);
    if (!size)
        return;
    if (definition.imageRect.IsEmpty())
        definition.imageRect = {0, 0, static_cast<float>(size->width), static_cast<float>(size->height)};
    // The size follows the part used, not the whole image: a 200 x 100 pixel part at 100 pixels
    // per unit becomes 2 x 1.
    if (!sizeGiven && definition.pixelsPerUnit > 0.0f)
        definition.size = {definition.imageRect.width / definition.pixelsPerUnit,
                           definition.imageRect.height / definition.pixelsPerUnit};
}

template <class T, class Reader>
void ReadKey(const Json& json, const char* key, T& out, Reader reader, std::string_view where) {
    // A missing key keeps the default silently; a present but unusable one keeps it with an error.
    // For that a reader should write to `out` only when it succeeds, as the readers below do.
    const auto found = json.find(key);
    if (found == json.end())
        return;
    if (!reader(*found, out))
        Log::Error(std::string(where) + ": \"" + key + "\" has an unusable value; default kept");
}

bool ReadShape(const Json& json, SpriteShape& out) {
    if (!json.is_string())
        return false;
    const auto found = kShapeNames.find(json.get_ref<const std::string&>());
    if (found == kShapeNames.end())
        return false;
    out = found->second;
    return true;
}

bool ReadPoints(const Json& json, std::vector<Vector2>& out) {
    if (!json.is_array())
        return false;
    // Points are collected apart from `out`, so one bad entry rejects the list without leaving
    // half of it behind.
    std::vector<Vector2> points(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        if (!ReadContentVector2(json[i], points[i]))
            return false;
    }
    out = std::move(points);
    return true;
}

bool ReadString(const Json& json, std::string& out) {
    if (!json.is_string())
        return false;
    out = json.get<std::string>();
    return true;
}

// [a, b, c, d] into a record of four floats in that order.
template <class Four>
bool ReadFourFloats(const Json& json, Four& out) {
    if (!json.is_array() || json.size() != 4)
        return false;
    float v[4];
    for (size_t i = 0; i < 4; ++i) {
        if (!ReadContentFloat(json[i], v[i]))
            return false;
    }
    // The values land in declaration order, so the member order of RectF and SpriteBorder is part
    // of the file format.
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace

SpriteDefinition SpriteLibrary::FromJson(std::string_view name, const Json& json, std::string_view origin) {
    SpriteDefinition d;
    d.name = std::string(name);
    const std::string where = std::string(origin) + " sprite '" + d.name + "'";
    if (!json.is_object()) {
        Log::Error(where + " is not an object; drawn as a white square");
        // The untouched defaults are a white 1 x 1 rectangle with its pivot in the centre.
        return d;
    }
    ReadKey(json, "shape", d.shape, ReadShape, where);
    ReadKey(json, "size", d.size, ReadContentVector2, where);
    ReadKey(json, "pivot", d.pivot, ReadContentVector2, where);
    ReadKey(json, "color", d.color, ReadContentColor, where);
    ReadKey(json, "cornerRadius", d.cornerRadius, ReadContentFloat, where);
    ReadKey(json, "outlineColor", d.outlineColor, ReadContentColor, where);
    ReadKey(json, "outlineWidth", d.outlineWidth, ReadContentFloat, where);
    ReadKey(json, "pixelsPerUnit", d.pixelsPerUnit, ReadContentFloat, where);
    ReadKey(json, "points", d.points, ReadPoints, where);
    ReadKey(json, "image", d.image, ReadString, where);
    ReadKey(json, "imageRect", d.imageRect, ReadFourFloats<RectF>, where);
    ReadKey(json, "border", d.border, ReadFourFloats<SpriteBorder>, where);
    // Checked after the keys are read, because shape and points may come in either order and
    // either may have been rejected.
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
    // The checks run from left to right, each one making the next legal: parsed, an object, has
    // the key, and the key holds an object.
    if (!json || !json->is_object() || !json->contains("sprites") || !(*json)["sprites"].is_object()) {
        Log::Error(std::string(origin) + " has no \"sprites\" object" + (error.empty() ? "" : ": " + error));
        return 0;
    }
    int count = 0;
    for (const auto& [name, definition] : (*json)["sprites"].items()) {
        Register(FromJson(name, definition, origin));
        // Entries that fell back to defaults count too, as they are registered all the same.
        ++count;
    }
    return count;
}

const SpriteDefinition* SpriteLibrary::Find(std::string_view name) {
    LoadContentSprites();
    Library& lib = Lib();
    if (const SpriteDefinition* found = lib.sprites.Find(name))
        return found;
    // The emplace reports true only when the name was new, which limits the warning to the first
    // miss. An empty name means no sprite and is not logged.
    if (!name.empty() && lib.reportedMissing.emplace(name).second)
        Log::Warning("Unknown sprite '" + std::string(name) + "'");
    return nullptr;
}

namespace {
// Raised by Register for new and repeated names alike, and so also by loading the content.
std::uint64_t registrations = 0;
}

std::uint64_t SpriteLibrary::Generation() {
    return registrations;
}

const SpriteDefinition& SpriteLibrary::Register(SpriteDefinition definition) {
    // Content goes in first so that it cannot later overwrite what the caller registers: a
    // "Square" set from code before any look-up replaces the content's one, not the reverse.
    LoadContentSprites();
    ++registrations;
    Library& lib = Lib();
    lib.reportedMissing.erase(definition.name);
    return lib.sprites.Put(std::move(definition));
}

}  // namespace engine
