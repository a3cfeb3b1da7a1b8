#pragma once

#include <optional>

#include "foundation/data/RemoteDataTexts.h"
#include "foundation/data/TableReadError.h"

// A table of another subsystem that the remote data refreshes (missions, the shop, equipment).
// Applying remote data is all or nothing, so a step first reads its text into a new table
// without touching the live one, and only swaps it in when every table of the run was read.
class RemoteTableStep {
public:
    virtual ~RemoteTableStep() = default;
    // Reads the step's text(s) into a pending table; the reason when they do not read.
    virtual std::optional<TableReadError> Prepare(const RemoteDataTexts& texts) = 0;
    // Swaps the pending table in.
    virtual void Commit() = 0;
    // Drops the pending table.
    virtual void Discard() = 0;
};
