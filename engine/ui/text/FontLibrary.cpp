/*
 * Builds the font families from a JSON configuration and answers lookups by name, language and
 * character. Get loads the library on first use, Build turns the configuration into linked
 * families, and Configure and Reset replace or drop the instance held by Current. Both raise the
 * generation, by which holders of measurements can tell that the fonts have changed. References to
 * families and faces last only as long as the library they came from.
 */
#include "engine/ui/text/FontLibrary.h"

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "engine/reflect/JsonReader.h"
#include "engine/util/DataFolder.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine::ui {
namespace {
// Used when fonts.json is missing or unreadable, so a build without content still shows text.
constexpr const char* kBuiltInConfiguration = R"({
  "searchFolders": ["/usr/share/fonts", "/usr/local/share/fonts"],
  "defaultFamily": "DejaVuSans",
  "families": {
    "DejaVuSans": {"regular": {"file": "DejaVuSans.ttf"}, "bold": {"file": "DejaVuSans-Bold.ttf"},
                   "fallbacks": ["NotoSansCJK-SC"]},
    "NotoSansCJK-SC": {"regular": {"file": "NotoSansCJK-Regular.ttc", "index": 2},
                       "bold": {"file": "NotoSansCJK-Bold.ttc", "index": 2}, "fallbacks": ["DejaVuSans"]}
  },
  "languages": {}
})";

// Owns the families on the heap, so the plain pointers they keep to each other as fallbacks stay
// valid for the life of the library.
struct Library {
    std::map<std::string, std::unique_ptr<FontFamily>, std::less<>> families;
    std::map<std::string, std::string, std::less<>> languages;
    std::string defaultFamily;
    std::set<std::string, std::less<>> reportedUnknown;
};

// Hands out the slot without filling it, so Configure and Reset can change it without reading the
// file first.
std::unique_ptr<Library>& Current() {
    static std::unique_ptr<Library> library;
    return library;
}

std::string FindBelow(const std::vector<std::string>& folders, const std::string& fileName) {
    for (const std::string& folder : folders) {
        std::error_code error;
        // The error_code overloads do not throw: a folder that is missing or cannot be read ends
        // its own search, and the next one is tried. Earlier folders win when several hold the
        // file.
        std::filesystem::recursive_directory_iterator it(folder, error), end;
        for (; !error && it != end; it.increment(error)) {
            if (it->path().filename() == fileName)
                return it->path().string();
        }
    }
    return {};
}

std::string ResolveFacePath(const Json& face, const std::vector<std::string>& searchFolders) {
    // Explicit paths come before the search, in the order listed, and the first that exists ends
    // it. One that cannot be checked counts as absent.
    if (face.contains("paths") && face["paths"].is_array()) {
        for (const Json& path : face["paths"]) {
            std::error_code error;
            if (path.is_string() && std::filesystem::exists(path.get<std::string>(), error))
                return path.get<std::string>();
        }
    }
    const std::string file = face.value("file", "");
    // An empty result gives a face that starts out failed and uses fixed metrics. Without a file
    // name this happens with no warning.
    if (file.empty())
        return {};
    std::string found = FindBelow(searchFolders, file);
    if (found.empty())
        Log::Warning("Font file " + file + " not found; text uses fixed metrics for it");
    return found;
}

std::unique_ptr<FontFace> MakeFace(const Json& family, const char* key,
                                   const std::vector<std::string>& folders, const FontFace* regular) {
    // The last argument is false here because a face with its own entry is drawn as it is, not
    // emboldened.
    if (family.contains(key) && family[key].is_object()) {
        const Json& face = family[key];
        return std::make_unique<FontFace>(ResolveFacePath(face, folders), face.value("index", 0), false);
    }
    // A family without a bold face makes one by emboldening the regular face.
    return std::make_unique<FontFace>(regular ? regular->Path() : std::string{},
                                      regular ? regular->FaceIndex() : 0, regular != nullptr);
}

std::unique_ptr<Library> Build(const Json& configuration) {
    auto library = std::make_unique<Library>();
    std::vector<std::string> folders;
    if (configuration.contains("searchFolders") && configuration["searchFolders"].is_array()) {
        for (const Json& folder : configuration["searchFolders"])
            if (folder.is_string())
                folders.push_back(folder.get<std::string>());
    }
    const Json families = configuration.value("families", Json::object());
    for (auto it = families.begin(); it != families.end(); ++it) {
        // The regular face comes first because the bold one may borrow its path and index; both
        // are finished before ownership moves into the family.
        auto regular = MakeFace(it.value(), "regular", folders, nullptr);
        auto bold = MakeFace(it.value(), "bold", folders, regular.get());
        library->families.emplace(
            it.key(), std::make_unique<FontFamily>(it.key(), std::move(regular), std::move(bold)));
    }
    // Fallbacks are linked in a second pass, once all families exist, so a family may name one
    // that comes later or one that names it back. Unknown names and the family itself are skipped.
    for (auto it = families.begin(); it != families.end(); ++it) {
        FontFamily& family = *library->families[it.key()];
        for (const Json& name : it.value().value("fallbacks", Json::array())) {
            if (!name.is_string())
                continue;
            auto fallback = library->families.find(name.get<std::string>());
            if (fallback != library->families.end() && fallback->second.get() != &family)
                family.AddFallback(fallback->second.get());
        }
    }
    library->defaultFamily = configuration.value("defaultFamily", "");
    // Ensures that defaultFamily names an existing family, which Family relies on. A wrong or
    // missing name falls to the first family in name order, and a configuration without families
    // gets "Fixed", whose faces have no file.
    if (!library->families.contains(library->defaultFamily)) {
        if (library->families.empty()) {
            library->families.emplace(
                "Fixed",
                std::make_unique<FontFamily>("Fixed", std::make_unique<FontFace>(std::string{}, 0, false),
                                             std::make_unique<FontFace>(std::string{}, 0, false)));
        }
        library->defaultFamily = library->families.begin()->first;
    }
    const Json languages = configuration.value("languages", Json::object());
    for (auto it = languages.begin(); it != languages.end(); ++it) {
        if (it.value().is_string())
            library->languages.emplace(it.key(), it.value().get<std::string>());
    }
    return library;
}

Library& Get() {
    auto& library = Current();
    if (!library) {
        std::string text;
        Json configuration;
        const auto path = ContentFolder::Path() / "fonts" / "fonts.json";
        if (ReadTextFile(path, text))
            configuration = ParseJsonOrDiscarded(text);
        // A missing file leaves the Json null, so it ends up here together with text that does not
        // parse to an object.
        if (!configuration.is_object()) {
            Log::Warning("Font configuration " + path.string() +
                         " missing or unreadable; using built-in fonts");
            configuration = Json::parse(kBuiltInConfiguration);
        }
        library = Build(configuration);
    }
    return *library;
}
}  // namespace

FontFace& FontFamily::FaceFor(char32_t cp, bool bold) const {
    FontFace& own = Face(bold);
    if (own.HasGlyph(cp))
        return own;
    // Only direct fallbacks are asked, in the order configured. Theirs are not followed, so two
    // families that name each other cannot cause a loop.
    for (const FontFamily* fallback : fallbacks_) {
        if (fallback->Face(bold).HasGlyph(cp))
            return fallback->Face(bold);
    }
    return own;
}

const FontFamily& FontLibrary::Family(std::string_view name) {
    Library& library = Get();
    if (!name.empty()) {
        auto it = library.families.find(name);
        if (it != library.families.end())
            return *it->second;
        // insert reports true only for a new name, which limits the warning to one per name. The
        // set belongs to the library, so a new configuration warns afresh.
        if (library.reportedUnknown.insert(std::string(name)).second)
            Log::Warning("Unknown font family " + std::string(name) + "; using " + library.defaultFamily);
    }
    return *library.families.find(library.defaultFamily)->second;
}

bool FontLibrary::HasFamily(std::string_view name) {
    return Get().families.contains(name);
}

std::string FontLibrary::FamilyForLanguage(std::string_view languageCode) {
    Library& library = Get();
    auto it = library.languages.find(languageCode);
    // A language may be mapped to a family that was not configured; the default then applies as
    // for an unknown code.
    return it != library.languages.end() && library.families.contains(it->second) ? it->second
                                                                                  : library.defaultFamily;
}

std::string FontLibrary::DefaultFamilyName() {
    return Get().defaultFamily;
}

namespace {
// Kept outside the library so that the count survives a Reset and only ever rises.
std::uint64_t& GenerationCounter() {
    static std::uint64_t generation = 0;
    return generation;
}
}  // namespace

void FontLibrary::Configure(const Json& configuration) {
    // Build finishes before the assignment, so if it throws, the old library and the generation
    // stay as they were. The assignment then destroys the old families and their faces.
    Current() = Build(configuration);
    ++GenerationCounter();
}

void FontLibrary::Reset() {
    Current().reset();
    // Raised at once, although the new library is only loaded at the next use, so caches that
    // compare generations drop their values before asking again.
    ++GenerationCounter();
}

std::uint64_t FontLibrary::Generation() {
    return GenerationCounter();
}

}  // namespace engine::ui
