// The remote data tables: the texts of one remote version, through the sheet converters and
// the step that applies them to a registry holding the built-in tables, as the loading screen
// runs it. The input holds the texts in the remote keys' order, separated by the byte 0x1E;
// missing texts are absent keys.
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/util/MainThreadQueue.h"
#include "foundation/assets/AssetController.h"
#include "foundation/data/RemoteSheetTexts.h"
#include "fuzz/FuzzSupport.h"
#include "services/RemoteConfigApply.h"

namespace {

constexpr char kSeparator = '\x1e';

class MapRemoteValues : public RemoteValues {
public:
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        const auto found = values.find(std::string(key));
        return found != values.end() ? found->second : std::string(defaultValue);
    }
    std::map<std::string, std::string, std::less<>> values;
};

MapRemoteValues RemoteVersionOf(std::string_view text) {
    MapRemoteValues remote;
    remote.values[RemoteConfigApply::kLocalVersionKey] = "fuzz";
    for (const RemoteSheetTexts::Source& source : RemoteSheetTexts::Sources()) {
        if (text.empty()) {
            break;
        }
        const std::size_t end = text.find(kSeparator);
        remote.values[source.remoteKey] = std::string(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    if (!text.empty()) {
        remote.values["LanguageCSVString_FR"] = std::string(text);
    }
    return remote;
}

// One world for the whole run, with the registry loaded from the built-in content once.
AssetController& Registry() {
    static AssetController* assets = [] {
        fuzz::DataFolder();
        engine::MainThread::BindToCurrentThread();
        static engine::World world;
        return engine::GameObject::Create("Assets")->AddComponent<AssetController>();
    }();
    return *assets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Registry();
    const MapRemoteValues remote = RemoteVersionOf(fuzz::Text(data, size));
    RemoteConfigApply::LoadAndSaveSettingJSONString(remote);
    return 0;
}
