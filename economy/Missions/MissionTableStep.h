#pragma once

#include <memory>

#include "economy/Missions/MissionAsset.h"
#include "foundation/assets/RemoteTableStep.h"

// The mission table's part in the all-or-nothing load of the remote data: the text is read whole
// into staged rows, and only written into the table when every table of the load was read.
class MissionTableStep : public RemoteTableStep {
public:
    explicit MissionTableStep(std::shared_ptr<MissionAsset> table) : table_(std::move(table)) {}

    std::optional<TableReadError> Prepare(const RemoteDataTexts& texts) override;
    void Commit() override;
    void Discard() override { pending_.reset(); }

private:
    std::shared_ptr<MissionAsset> table_;
    std::optional<MissionAsset::StagedRows> pending_;
};
