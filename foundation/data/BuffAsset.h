#pragma once

#include <string_view>
#include <vector>

#include "engine/reflect/EnumNames.h"
#include "foundation/containers/OrderedDictionary.h"
#include "foundation/data/BuffTypes.h"
#include "foundation/data/SpriteAsset.h"

struct BuffDataConverter;

// The buff table, keyed by the identifiers of BuffTypes.
class BuffAsset : public BuffTypes {
public:
    // The definition of one buff. Declared here so that the table can hold it and the buff id
    // stays its key; the player's buff runtime reads it as BuffData.
    struct BuffData {
        BuffAsset::BuffType BuffType = BuffAsset::BuffType::None;
        int NameId = 0;
        int DescId = 0;
        // Seconds; -1 is permanent.
        float Duration = 0.0f;
        // The time runs on the wall clock, also while the game is closed.
        bool OffGameCountDown = false;
        std::vector<float> Values;
        bool ShowOnBuffUI = false;
        // The record stays in the player's list after the buff ends.
        bool PermanentShowBuff = false;
        int ShowPriority = 0;
        SpriteAsset::SpriteListType BuffSpriteType = SpriteAsset::SpriteListType::LaserTransmitter;

        // 0 outside the list.
        float GetValue(int index) const {
            return index >= 0 && index < static_cast<int>(Values.size())
                       ? Values[static_cast<std::size_t>(index)]
                       : 0.0f;
        }

        template <class V>
        void Fields(V& v) {
            v("BuffType", BuffType);
            v("NameId", NameId);
            v("DescId", DescId);
            v("Duration", Duration);
            v("OffGameCountDown", OffGameCountDown);
            v("Values", Values);
            v("ShowOnBuffUI", ShowOnBuffUI);
            v("PermanentShowBuff", PermanentShowBuff);
            v("ShowPriority", ShowPriority);
            v("BuffSpriteType", BuffSpriteType);
        }
    };

    using BuffTable = OrderedDictionary<BuffType, BuffData>;

    BuffTable BuffDictionary;

    template <class V>
    void Fields(V& v) {
        v("BuffDictionary", BuffDictionary);
    }

    // Null when the table has no row for the buff.
    const BuffData* GetBuff(BuffType id) const { return BuffDictionary.Find(id); }

    // Refreshes the table from the remote buff rows: rows are updated in place or added, and the
    // display fields the text does not carry keep their values.
    void UpdateData(const std::vector<BuffDataConverter>& rows);
    // The table UpdateData would leave, without touching this one.
    BuffTable UpdatedTable(const std::vector<BuffDataConverter>& rows) const;

    // "10%, 0.5" gives 0.1 and 0.5; a piece that does not read gives 0 and is logged.
    static std::vector<float> ParseValues(std::string_view text);
};
