#pragma once

#include <cstdint>
#include <deque>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Singleton.h"
#include "foundation/data/BuffTypes.h"
#include "player/PlayerConcerns.h"
#include "player/SleepBeamUIView.h"
#include "player/data/BuffSaveData.h"

// The buffs the player owns: the save data's list of buff records, started, restarted, ended
// and tested here, with each buff's start and end actions. Real-time buffs end by the UTC clock
// (also across restarts), play-time buffs by the frames the character runs. A display-all-time
// buff stays in the list once it ends, marked as ended, so its button keeps showing.
class PlayerBuffs : public engine::Singleton<PlayerBuffs>, public PlayerConcerns::Buffs {
    HOPLIN_COMPONENT(PlayerBuffs)
public:
    using BuffType = BuffTypes::BuffType;
    // The save data's list of buff records (a SaveList).
    using BuffSaveList = std::deque<BuffSaveData>;

    engine::Ref<SleepBeamUIView> _sleepBeamUIView;

    template <class V>
    void Fields(V& v) {
        v("_sleepBeamUIView", _sleepBeamUIView);
    }

    void Awake() override;
    void OnDestroy() override;

    // The buffs concern.
    void LoadBuff(PlayerController& player) override;
    void UpdateBuff(PlayerController& player) override;
    bool BuffIsActive(BuffType type) const override;
    void AddBuff(PlayerController& player, BuffType type) override;
    void RemoveBuff(PlayerController& player, BuffType type) override;
    float GetBuffValue(BuffType type, int index) const override;
    float GetRemainDuration(BuffType type) const override;

    // Ends the first record of the type. A display-all-time buff is only marked as ended, and
    // leaves the list when `forcedRemoveOnList`.
    void RemoveBuff(BuffType type, bool withOnEndAction, bool forcedRemoveOnList);
    // Drops the first record of the type, display-all-time or not, without log or save.
    void ForceRemoveBuff(BuffType type, bool withOnEndAction);
    void OnBuffStart(BuffType type);
    void OnBuffEnd(BuffType type);

    // The player's records; null before the list is adopted or without a save.
    const BuffSaveList* PlayerBuffList() const;
    bool Loaded() const { return loaded_; }

private:
    BuffSaveList* List();
    BuffSaveData* FirstRecord(BuffType type);
    const BuffSaveData* FirstRecord(BuffType type) const;
    // The first active record of the type.
    const BuffSaveData* FirstActiveRecord(BuffType type) const;
    void Erase(BuffType type);
    // True when the record left the list.
    bool EndRecord(BuffType type, bool withOnEndAction, bool forcedRemoveOnList);
    static std::int64_t Now();

    bool loaded_ = false;
    bool installed_ = false;
};
