// The preferences file: read on first use, every kind of value asked for, then written back
// and read once more, as the next start would.
#include "engine/util/Preferences.h"
#include "fuzz/FuzzSupport.h"

namespace {
void ReadEveryKind() {
    for (const char* key : {"a", "volume", "ConfigVersion", ""}) {
        engine::Preferences::GetInt(key);
        engine::Preferences::GetFloat(key);
        engine::Preferences::GetString(key);
        engine::Preferences::HasKey(key);
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteDataFile("preferences.json", fuzz::Text(data, size));
    engine::Preferences::ResetForTests();
    ReadEveryKind();
    engine::Preferences::SetString("ConfigVersion", fuzz::Text(data, size < 64 ? size : 64));
    engine::Preferences::Save();
    engine::Preferences::ResetForTests();
    ReadEveryKind();
    return 0;
}
