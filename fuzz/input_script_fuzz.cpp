// The --input script reader: any text, one JSON event per line.
#include "engine/input/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::DataFolder();
    engine::InputScript::Parse(fuzz::Text(data, size));
    return 0;
}
