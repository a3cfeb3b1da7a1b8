/*
 * Converts single JSON values for the templates in the header, accepting the loose forms the
 * sheets produce. Each reader returns false for a value that does not fit, and the template then
 * reports it.
 */
#include "foundation/converters/LenientJsonReader.h"

#include <cmath>

#include "foundation/converters/CsvText.h"
#include "foundation/converters/RemoteNumber.h"

namespace LenientJson {
namespace {

bool IsWordFalse(const engine::Json& json) {
    return json.is_string() &&
           CsvText::EqualsIgnoreCase(CsvText::Trim(json.get_ref<const std::string&>()), "false");
}

}  // namespace

bool ReadFlag(const engine::Json& json, bool& out) {
    if (json.is_boolean()) {
        out = json.get<bool>();
        return true;
    }
    // Numbers are refused, so a cell holding 1 does not set a flag.
    if (!json.is_string()) {
        return false;
    }
    const std::string_view word = CsvText::Trim(json.get_ref<const std::string&>());
    if (CsvText::EqualsIgnoreCase(word, "true") || CsvText::EqualsIgnoreCase(word, "false")) {
        out = CsvText::EqualsIgnoreCase(word, "true");
        return true;
    }
    return false;
}

bool ReadReal(const engine::Json& json, double& out) {
    if (json.is_number()) {
        out = json.get<double>();
        return true;
    }
    if (IsWordFalse(json)) {
        out = 0.0;
        return true;
    }
    return json.is_string() && RemoteNumber::ReadDecimal(json.get_ref<const std::string&>(), out);
}

bool ReadWhole(const engine::Json& json, long long& out) {
    if (json.is_number_integer()) {
        out = json.get<long long>();
        return true;
    }
    double value = 0.0;
    // A fraction is refused, and so is NaN, which never equals itself. The limit lies just under
    // 2^53, up to which a double holds every whole number exactly, so the cast below loses
    // nothing.
    if (!ReadReal(json, value) || std::trunc(value) != value || std::fabs(value) > 9.0e15) {
        return false;
    }
    out = static_cast<long long>(value);
    return true;
}

bool ReadText(const engine::Json& json, std::string& out) {
    if (json.is_string()) {
        out = json.get_ref<const std::string&>();
        return true;
    }
    if (json.is_number() || json.is_boolean()) {
        // The number 12 becomes "12"; this is how numeric ids reach text fields.
        out = json.dump();
        return true;
    }
    return false;
}

}  // namespace LenientJson
