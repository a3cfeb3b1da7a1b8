// hoplin_credits: writes the project's credits file from its credits asset.
//
//     build/hoplin_credits [--asset content/data/BitbucketAsset.json] [--out CREDITS.md]
//                          [--project DIR] [--wiki URL] [--check]
//
// The asset is JSON with the fields of BitbucketAsset. The game's name comes from the project
// folder's name, the store links from the game scene's GameController, the built-in sound
// credits from the asset registry's sound table (content/data/AudioAsset.json). The output
// defaults to CREDITS.md beside the README, which itself is never overwritten.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <string>

#include "devtools/credits/BitbucketAsset.h"
#include "engine/reflect/JsonSerialize.h"
#include "engine/util/Files.h"

namespace {

// Bounds the generator's inputs, which a developer writes by hand.
constexpr std::size_t kMaxInputBytes = 4 * 1024 * 1024;

// An unreadable file, one beyond kMaxInputBytes (4 MiB) and one that fails to parse all give an
// empty result. The message is already on stderr by then, so a caller only has to test the
// optional and decide whether it can go on without the file.
std::optional<engine::Json> ReadJsonFile(const std::filesystem::path& path) {
    std::string text;
    if (!engine::ReadTextFileUpTo(path, kMaxInputBytes, text)) {
        std::cerr << "hoplin_credits: cannot read " << path << "\n";
        return std::nullopt;
    }
    std::string error;
    std::optional<engine::Json> json = engine::ParseJsonText(text, &error);
    if (!json)
        std::cerr << "hoplin_credits: " << path << " is not JSON: " << error << "\n";
    return json;
}

// Searches the objects in order and stops at the first GameController, even if that component
// holds no links at all. An empty result therefore means that no such component was found, while a
// result with default fields means that it was found without usable links.
std::optional<BitbucketAsset::Project::StoreLinks> StoreLinksOf(const engine::Json& scene) {
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        return std::nullopt;
    for (const engine::Json& object : scene["objects"]) {
        if (!object.is_object() || !object.contains("components") || !object["components"].is_array())
            continue;
        for (const engine::Json& component : object["components"]) {
            if (!component.is_object() || component.value("type", std::string()) != "GameController")
                continue;
            BitbucketAsset::Project::StoreLinks links;
            // A component without "fields" gets an empty object here, so the three lookups below
            // find nothing and the links keep their defaults. Each field is taken only if it has
            // the expected type; an _appleID written as a string, for example, is skipped without
            // affecting the two addresses.
            const engine::Json fields = component.value("fields", engine::Json::object());
            if (fields.is_object()) {
                if (fields.contains("_androidURL") && fields["_androidURL"].is_string())
                    links.androidURL = fields["_androidURL"].get<std::string>();
                if (fields.contains("_iOSURL") && fields["_iOSURL"].is_string())
                    links.iOSURL = fields["_iOSURL"].get<std::string>();
                if (fields.contains("_appleID") && fields["_appleID"].is_number_integer())
                    links.appleID = fields["_appleID"].get<long long>();
            }
            return links;
        }
    }
    return std::nullopt;
}

// Takes at most one clip per sound entry, the first of its AudioClipList. Entries whose lists are
// ["a", "b"], [] and ["c"] give "a" and "c". Malformed entries are passed over, and a clip that
// leads two entries appears twice.
std::vector<std::string> FirstSoundClips(const engine::Json& audio) {
    std::vector<std::string> clips;
    if (!audio.is_object() || !audio.contains("SoundEffectDictionary") ||
        !audio["SoundEffectDictionary"].is_array())
        return clips;
    for (const engine::Json& entry : audio["SoundEffectDictionary"]) {
        // Points into the parsed document instead of copying the entry; null stands for an entry
        // that is no object or has no "Value".
        const engine::Json* value = entry.is_object() && entry.contains("Value") ? &entry["Value"] : nullptr;
        if (!value || !value->is_object() || !value->contains("AudioClipList") ||
            !(*value)["AudioClipList"].is_array())
            continue;
        const engine::Json& list = (*value)["AudioClipList"];
        if (!list.empty() && list.front().is_string() && !list.front().get<std::string>().empty())
            clips.push_back(list.front().get<std::string>());
    }
    return clips;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"hoplin_credits: writes the project's credits file from its credits asset"};
    std::filesystem::path project = std::filesystem::current_path();
    std::filesystem::path asset;
    std::filesystem::path out;
    std::string wiki(BitbucketAsset::kDefaultWikiAddress);
    bool check = false;
    cli.add_option("--project", project, "The project folder (its name is the game's name)");
    cli.add_option("--asset", asset, "The credits asset (default content/data/BitbucketAsset.json)");
    cli.add_option("--out", out, "Where to write the credits (default CREDITS.md in the project folder)");
    cli.add_option("--wiki", wiki, "The template wiki's address; the version is appended");
    cli.add_flag("--check", check, "Also say whether the credits are ready for publishing (exit 2 if not)");
    // The macro returns from main by itself on a bad option or on --help, so the code below runs
    // only with parsed values.
    CLI11_PARSE(cli, argc, argv);
    // These defaults are worked out after parsing because they depend on --project. With --project
    // games/demo and no --asset, the asset is games/demo/content/data/BitbucketAsset.json. A path
    // given explicitly is used as it stands, not taken relative to the project.
    if (asset.empty())
        asset = project / "content" / "data" / "BitbucketAsset.json";
    if (out.empty())
        out = BitbucketAsset::DefaultTarget(project);

    // The credits asset is the one required input: without it the program ends with 1 before
    // anything is written.
    const std::optional<engine::Json> assetJson = ReadJsonFile(asset);
    if (!assetJson)
        return 1;
    BitbucketAsset credits;
    engine::FromJson(*assetJson, credits);

    BitbucketAsset::Project description;
    description.folder = std::filesystem::absolute(project);
    description.wikiAddress = wiki;
    // The scene and the sound table are optional. If either cannot be read, its message is
    // printed, the matching part of the description keeps its default, and the credits are still
    // written.
    if (const auto scene = ReadJsonFile(project / "content" / "scenes" / "Game.json"))
        description.store = StoreLinksOf(*scene);
    if (const auto audio = ReadJsonFile(project / "content" / "data" / "AudioAsset.json"))
        description.soundClips = FirstSoundClips(*audio);

    if (!credits.SetupREADME(description, out))
        return 1;
    std::cout << "hoplin_credits: wrote " << out.string() << "\n";
    // The check runs after the file has been written, so exit code 2 means that the credits exist
    // but are not ready, whereas 1 means that the asset could not be read or SetupREADME failed.
    if (check && !credits.CheckIfCorrect()) {
        std::cout << "hoplin_credits: not ready for publishing\n";
        return 2;
    }
    return 0;
}
