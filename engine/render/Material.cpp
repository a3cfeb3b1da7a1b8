/*
 * Holds named float and colour parameters and turns them into shaded colours, draw effects and
 * shading values. Materials come from JSON content files, from code or as copies, and two tables
 * keep track of them: one owns shared materials by name, the other finds tracked ones by id
 * without keeping them alive. The JSON codec relies on both, writing a library material as its
 * name and another as "#" and its id.
 */
#include "engine/render/Material.h"

#include "engine/render/MaterialShading.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <unordered_map>

#include "engine/reflect/JsonText.h"
#include "engine/render/ContentValues.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

// Ids start at 1 and are not reused, so a written "#" id cannot come to mean another material
// later in the run.
std::uint64_t NextMaterialId() {
    static std::uint64_t next = 1;
    return next++;
}

// byName keeps its materials alive, while live holds weak pointers that expire with the last
// owner. The transparent std::less<> allows lookup by string_view without building a string.
struct Libraries {
    std::map<std::string, MaterialPtr, std::less<>> byName;
    std::unordered_map<std::uint64_t, std::weak_ptr<Material>> live;
};

Libraries& Libs() {
    static Libraries libraries;
    return libraries;
}

float ColorDistance(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// A bad entry is reported and skipped, and the rest are still read. A section that is absent or
// not an object is passed over silently.
void ReadParameters(const Json& json, Material& material, ReadContext& context) {
    if (const auto floats = json.find("floats"); floats != json.end() && floats->is_object()) {
        for (const auto& [name, value] : floats->items()) {
            if (value.is_number())
                material.SetFloat(name, value.get<float>());
            else
                context.AddError("material float '" + name + "' is not a number");
        }
    }
    if (const auto colors = json.find("colors"); colors != json.end() && colors->is_object()) {
        for (const auto& [name, value] : colors->items()) {
            Color color;
            if (ReadContentColor(value, color))
                material.SetColor(name, color);
            else
                context.AddError("material colour '" + name + "' is not a colour");
        }
    }
}

// Never returns null: a missing or malformed file gives a material with the name and no
// parameters. Get stores that one too, so the file is not tried again until the library is
// cleared.
MaterialPtr LoadContentMaterial(std::string_view name) {
    auto material = std::make_shared<Material>(std::string(name));
    const auto path = ContentFolder::Path() / "sprites" / "materials" / (std::string(name) + ".json");
    std::string text;
    if (!ReadTextFile(path, text)) {
        Log::Warning("Material '" + std::string(name) + "' has no file " + path.string() +
                     "; using defaults");
        return material;
    }
    std::string error;
    const auto json = ParseJsonText(text, &error);
    if (!json || !json->is_object()) {
        Log::Error("Material file " + path.string() + " is not a JSON object: " + error);
        return material;
    }
    ReadContext context;
    ReadParameters(*json, *material, context);
    ReportUncollectedErrors(context);
    return material;
}

}  // namespace

Material::Material(std::string name) : name_(std::move(name)), id_(NextMaterialId()) {}

// The copy has its own id and is tracked but not put in the library by name. The suffix is added
// once, so a copy of "Glow (Instance)" keeps that name.
MaterialPtr Material::CopyOf(const Material& source) {
    auto copy = std::make_shared<Material>(
        source.name_.ends_with(" (Instance)") ? source.name_ : source.name_ + " (Instance)");
    copy->floats_ = source.floats_;
    copy->colors_ = source.colors_;
    MaterialLibrary::Track(copy);
    return copy;
}

// The change count rises even when the value stays equal, so it tells of writes, not of
// differences.
void Material::SetFloat(std::string_view name, float value) {
    ++changes_;
    if (const auto found = floats_.find(name); found != floats_.end())
        found->second = value;
    else
        floats_.emplace(std::string(name), value);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    const auto found = floats_.find(name);
    return found != floats_.end() ? found->second : fallback;
}

void Material::SetColor(std::string_view name, Color value) {
    ++changes_;
    if (const auto found = colors_.find(name); found != colors_.end())
        found->second = value;
    else
        colors_.emplace(std::string(name), value);
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const auto found = colors_.find(name);
    return found != colors_.end() ? found->second : fallback;
}

bool Material::HasFloat(std::string_view name) const {
    return floats_.contains(name);
}

bool Material::HasColor(std::string_view name) const {
    return colors_.contains(name);
}

// Replacement comes first and the tint is applied to its result. The distance ignores alpha: with
// target (1, 0, 0) and tolerance 0.1, (0.95, 0, 0) is 0.05 away and is replaced. A new colour (0,
// 0.5, 0) at luminosity 1.5 then gives (0, 0.75, 0), with the two alphas multiplied.
Color Material::Shade(Color color) const {
    if (HasColor(kColorChangeTarget) && HasColor(kColorChangeNewColor)) {
        const float tolerance = GetFloat(kColorChangeTolerance, 0.0f);
        if (ColorDistance(color, GetColor(kColorChangeTarget)) <= tolerance) {
            const Color replacement = GetColor(kColorChangeNewColor);
            const float luminosity = GetFloat(kColorChangeLuminosity, 1.0f);
            color = {replacement.r * luminosity, replacement.g * luminosity, replacement.b * luminosity,
                     color.a * replacement.a};
        }
    }
    return color * GetColor(kColor);
}

// Carries the parameters Shade uses, with the same condition and the same fallbacks for tolerance
// and luminosity; a change to one belongs in the other.
MaterialShading ShadingOf(const Material& material) {
    MaterialShading shading;
    shading.tint = material.GetColor(Material::kColor);
    if (material.HasColor(Material::kColorChangeTarget) &&
        material.HasColor(Material::kColorChangeNewColor)) {
        shading.changesColor = 1.0f;
        shading.colorChangeTarget = material.GetColor(Material::kColorChangeTarget);
        shading.colorChangeNewColor = material.GetColor(Material::kColorChangeNewColor);
        shading.colorChangeTolerance = material.GetFloat(Material::kColorChangeTolerance, 0.0f);
        shading.colorChangeLuminosity = material.GetFloat(Material::kColorChangeLuminosity, 1.0f);
    }
    return shading;
}

DrawEffect Material::Effect() const {
    return {std::clamp(GetFloat(kGreyscaleBlend), 0.0f, 1.0f), GetFloat(kGlowIntensity)};
}

// Callers asking for the same name share one object, so setting a parameter on it shows for all of
// them. CopyOf gives a separate one.
MaterialPtr MaterialLibrary::Get(std::string_view name) {
    Libraries& libs = Libs();
    if (const auto found = libs.byName.find(name); found != libs.byName.end())
        return found->second;
    MaterialPtr material = LoadContentMaterial(name);
    Track(material);
    libs.byName.emplace(std::string(name), material);
    return material;
}

// Takes over the name if it is in use; holders of the earlier material keep theirs.
void MaterialLibrary::Register(MaterialPtr material) {
    if (!material)
        return;
    Track(material);
    Libs().byName[material->Name()] = std::move(material);
}

MaterialPtr MaterialLibrary::FindLive(std::uint64_t id) {
    const auto& live = Libs().live;
    const auto found = live.find(id);
    return found != live.end() ? found->second.lock() : nullptr;
}

void MaterialLibrary::Track(const MaterialPtr& material) {
    if (!material)
        return;
    auto& live = Libs().live;
    // Expired entries are swept on each call, so the table does not grow with materials long gone.
    std::erase_if(live, [](const auto& pair) { return pair.second.expired(); });
    live[material->Id()] = material;
}

// Drops the names only. A material still held elsewhere can be found by id, but is now written as
// "#" and its id, since the library no longer holds it.
void MaterialLibrary::Clear() {
    Libs().byName.clear();
}

Json JsonCodec<MaterialPtr>::Write(const MaterialPtr& material) {
    if (!material)
        return nullptr;
    const auto& byName = Libs().byName;
    // The pointer is compared as well as the name, because a different material may bear the same
    // name and would be read back as the library's.
    if (const auto found = byName.find(material->Name()); found != byName.end() && found->second == material)
        return material->Name();
    MaterialLibrary::Track(material);
    return "#" + std::to_string(material->Id());
}

void JsonCodec<MaterialPtr>::Read(const Json& json, MaterialPtr& out, ReadContext& context) {
    if (json.is_null()) {
        out.reset();
        return;
    }
    if (json.is_string()) {
        const std::string& text = json.get_ref<const std::string&>();
        if (text.starts_with("#")) {
            // Text without digits after "#" parses as 0, which no material has, so it ends in the
            // same error as an expired id and leaves out unchanged.
            if (MaterialPtr live = MaterialLibrary::FindLive(std::strtoull(text.c_str() + 1, nullptr, 10))) {
                out = std::move(live);
                return;
            }
            context.AddError("material " + text + " is gone");
            return;
        }
        out = MaterialLibrary::Get(text);
        return;
    }
    if (!json.is_object())
        return ReportWrongJsonType(json, "material name or object", context);
    // An object describes a material of its own: it is tracked by id but not entered in the
    // library, even if its name is already there.
    auto material = std::make_shared<Material>(json.value("name", std::string("Material")));
    ReadParameters(json, *material, context);
    MaterialLibrary::Track(material);
    out = std::move(material);
}

}  // namespace engine
