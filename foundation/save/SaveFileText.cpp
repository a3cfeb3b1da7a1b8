#include "foundation/save/SaveFileText.h"

#include "engine/reflect/Reflect.h"
#include "engine/util/Crypto.h"
#include "foundation/extensions/StringExtension.h"
#include "foundation/save/SaveGameData.h"

std::string SaveFileDigest(std::string_view text) {
    return engine::Sha256Hex(StringExtension::RemoveEverythingAfterLast(text, kSaveDigestKey));
}

std::string StampedSaveFileText(SaveGameData& data) {
    // The text before the digest member does not depend on the digest's value, so the digest
    // of the first text also holds for the second. One conversion serves both texts.
    engine::Json json = engine::ToJson(data);
    data.HashOfContents = SaveFileDigest(engine::DumpPrettyJson(json));
    json[std::string(kSaveDigestKey)] = data.HashOfContents;
    return engine::DumpPrettyJson(json);
}
