/*
 * Prepare stages the mission rows in pending_ and Commit moves them into the table; after a failed
 * Prepare or a Discard, Commit finds nothing pending.
 */
#include "economy/Missions/MissionTableStep.h"

std::optional<TableReadError> MissionTableStep::Prepare(const RemoteDataTexts& texts) {
    pending_.reset();
    Converted<MissionAsset::StagedRows> staged = table_->StageUpdate(texts.missionJSON);
    if (!staged) {
        return staged.Error();
    }
    pending_ = staged.TakeValue();
    return std::nullopt;
}

void MissionTableStep::Commit() {
    if (pending_) {
        table_->ApplyStaged(std::move(*pending_));
        pending_.reset();
    }
}
