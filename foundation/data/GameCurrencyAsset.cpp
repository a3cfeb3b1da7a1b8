/*
 * Looks up a currency's display row; a missing one is logged here, so callers need only check for
 * null.
 */
#include "foundation/data/GameCurrencyAsset.h"

#include "devtools/logging/Debug.h"

const GameCurrencyAsset::GameCurrencyData* GameCurrencyAsset::GetCurrencyData(
    CurrencyTypes::CurrencyType type) const {
    const GameCurrencyData* row = CurrencyData.Find(type);
    if (row == nullptr) {
        Debug::LogError("No currency display row for " + std::string(engine::EnumName(type)));
    }
    return row;
}
