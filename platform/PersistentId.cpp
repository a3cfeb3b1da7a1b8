/*
 * Looks up an id in a JSON file and, when there is none to use, makes one and writes the whole
 * object back.
 */
#include "platform/PersistentId.h"

#include "engine/util/Crypto.h"
#include "platform/JsonFile.h"

namespace platform {

std::string ReadOrCreateId(const std::filesystem::path& file, const char* key) {
    engine::Json stored = ReadJsonObjectFile(file).value_or(engine::Json::object());
    const auto found = stored.find(key);
    // A missing key, a value of another type and an empty text are all replaced by a new id.
    if (found != stored.end() && found->is_string() && !found->get<std::string>().empty())
        return found->get<std::string>();
    const std::string id = engine::RandomHexId128();
    stored[key] = id;
    WriteJsonFile(file, stored);
    return id;
}

}  // namespace platform
