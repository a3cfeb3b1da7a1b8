// The save file as the loader reads it: the digest check over the raw text, the text to the
// record, the clamps, and the record written back and read again as the next start would.
#include "engine/reflect/JsonSerialize.h"
#include "foundation/save/SaveDataRanges.h"
#include "foundation/save/SaveFileText.h"
#include "foundation/save/SaveGameData.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DataFolder();
    const std::string_view text = fuzz::Text(data, size);
    SaveFileDigest(text);
    SaveGameData loaded;
    if (!engine::FromJsonText(text, loaded)) {
        return 0;
    }
    ClampToValidRanges(loaded);
    const std::string written = StampedSaveFileText(loaded);
    SaveGameData again;
    if (!engine::FromJsonText(written, again) || SaveFileDigest(written) != again.HashOfContents) {
        __builtin_trap();  // what this build writes must read back and pass its own check
    }
    return 0;
}
