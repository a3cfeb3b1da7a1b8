#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/reflect/JsonCodec.h"
#include "engine/render/DrawList.h"

namespace engine {

// Named float and colour parameters shared by every renderer that holds the material, so one
// write (a tween of "_GreyscaleBlend") changes all of them. The parameters the renderers read:
//   "_Color" (colour, multiplies the renderer's colour), "_GreyscaleBlend" (0..1),
//   "_GlowIntensity" (brightening, 0 is none), and the colour-change set of glowing tiles:
//   "_ColorChangeTarget" and "_ColorChangeNewCol" (colours), "_ColorChangeTolerance" and
//   "_ColorChangeLuminosity" (floats): a renderer colour within the tolerance of the target is
//   replaced by the new colour times the luminosity.
// Any other name is stored and read back, for game code.
class Material {
public:
    static constexpr const char* kColor = "_Color";
    static constexpr const char* kGreyscaleBlend = "_GreyscaleBlend";
    static constexpr const char* kGlowIntensity = "_GlowIntensity";
    static constexpr const char* kColorChangeTarget = "_ColorChangeTarget";
    static constexpr const char* kColorChangeNewColor = "_ColorChangeNewCol";
    static constexpr const char* kColorChangeTolerance = "_ColorChangeTolerance";
    static constexpr const char* kColorChangeLuminosity = "_ColorChangeLuminosity";

    explicit Material(std::string name = "Default");
    // A new material with the same parameters ("Name (Instance)").
    static std::shared_ptr<Material> CopyOf(const Material& source);

    const std::string& Name() const { return name_; }
    // Unique for the run; written into cloned objects so that clones share the material.
    std::uint64_t Id() const { return id_; }
    // Grows with every parameter write, so a drawing kept with the material knows it is stale.
    std::uint64_t Changes() const { return changes_; }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    bool HasFloat(std::string_view name) const;
    bool HasColor(std::string_view name) const;
    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }

    // What a renderer of colour `color` draws with: colour change and tint applied.
    Color Shade(Color color) const;
    DrawEffect Effect() const;

private:
    std::string name_;
    std::uint64_t id_;
    std::uint64_t changes_ = 0;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
};

using MaterialPtr = std::shared_ptr<Material>;

// Materials of content/sprites/materials/NAME.json ({"floats": {...}, "colors": {...}}), one
// shared instance per name. An unknown name logs and gives a fresh material of that name (so
// scenes still share it).
class MaterialLibrary {
public:
    static MaterialPtr Get(std::string_view name);
    static void Register(MaterialPtr material);  // tests, generated content
    // A live material by Id (clones refer to materials this way); null when gone.
    static MaterialPtr FindLive(std::uint64_t id);
    static void Track(const MaterialPtr& material);
    static void Clear();
};

// Scene files name a material ("NightTiles") or give it inline ({"name": ..., "floats": ...,
// "colors": ...}, a material of its own). Live clones write "#<id>" to keep sharing.
template <>
struct JsonCodec<MaterialPtr> {
    static Json Write(const MaterialPtr& material);
    static void Read(const Json& json, MaterialPtr& out, ReadContext& context);
};

}  // namespace engine
