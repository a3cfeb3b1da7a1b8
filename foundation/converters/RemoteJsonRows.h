#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/converters/LenientJsonReader.h"
#include "foundation/data/RemoteJsonRowRecords.h"
#include "foundation/data/TableReadError.h"

// Reads a remote JSON array of row records (the buff, mission, shop and equipment texts). An
// empty text is an empty array, as an absent remote key delivers it; anything but a JSON array
// of at most kMaxRemoteTableRows objects fails with the reader's message.
Converted<engine::Json> ParseRemoteJsonArray(std::string_view key, std::string_view text);

// Values that did not fit their fields are kept at their defaults and reported as warnings.
void ReportLenientReadProblems(std::string_view key, const engine::ReadContext& context);

template <class Row>
Converted<std::vector<Row>> ReadRemoteJsonRows(std::string_view key, std::string_view text) {
    Converted<engine::Json> array = ParseRemoteJsonArray(key, text);
    if (!array) {
        return array.Error();
    }
    std::vector<Row> rows;
    engine::ReadContext context;
    LenientJson::Read(array.Value(), rows, context);
    ReportLenientReadProblems(key, context);
    return rows;
}
