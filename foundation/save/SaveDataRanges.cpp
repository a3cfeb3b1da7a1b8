/*
 * Forces the numbers of a loaded save into bounds in place and counts the corrections. One Clamper
 * is passed by reference through the player fields, the buffs and the world, so a single tally
 * covers the whole record. LoadGame takes the digest from the file's text before this runs, so a
 * corrected value does not itself cause a mismatch.
 */
#include "foundation/save/SaveDataRanges.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/data/EnemyPackLimits.h"
#include "foundation/save/SaveGameData.h"

namespace {

class Clamper {
public:
    template <class T>
    void Clamp(T& value, T low, T high) {
        const T clamped = std::clamp(value, low, high);
        if (clamped != value) {
            value = clamped;
            ++changed_;
        }
    }

    // JSON has no NaN, but a number too large for a float reads as infinity.
    template <class T>
    void ClampReal(T& value, T low, T high) {
        // NaN has to be caught first: it compares false with both bounds, so std::clamp would
        // return it unchanged. Infinity compares normally, so an infinite volume becomes 1.
        if (std::isnan(value)) {
            value = low;
            ++changed_;
            return;
        }
        Clamp(value, low, high);
    }

    // The type is spelled out because the literal 0 is an int and would clash with the 64-bit
    // seconds in deduction.
    void Time(std::int64_t& seconds) { Clamp<std::int64_t>(seconds, 0, kLatestSavedTime); }
    void Count(int& count) { Clamp(count, 0, std::numeric_limits<int>::max()); }

    int Changed() const { return changed_; }

private:
    int changed_ = 0;
};

void ClampWorld(WorldData& world, Clamper& clamper) {
    for (EnemyPackSaveData& pack : world.EnemyPackSaveDataList) {
        clamper.Clamp(pack.CurrentNumberOfEnemies, 0, kMaxEnemiesPerPack);
        clamper.Time(pack.LastUpdateTime);
        clamper.Time(pack.NextSpawnTime);
    }
    clamper.Time(world.AcornGeneratorData.LastUpdateTime);
    clamper.Time(world.PrototypeLabUpgradeData.CompleteTime);
    clamper.Time(world.TerminatorBotData.LastActivateTime);
    clamper.ClampReal(world.TerminatorBotData.TrialElapsedTime, 0.0f, std::numeric_limits<float>::max());
    for (GameEventSaveData& event : world.GameEventSaveDataList) {
        for (std::int64_t& start : event.EventStartTimeList) {
            clamper.Time(start);
        }
    }
    for (TutorialSaveData& tutorial : world.TutorialDataList) {
        clamper.Count(tutorial.NumberOfItemPickedUp);
    }
}

// The ended mark of a display-all-time buff is the one negative time kept.
void ClampBuffs(SaveList<BuffSaveData>& buffs, Clamper& clamper) {
    for (BuffSaveData& buff : buffs) {
        clamper.Time(buff.StartUnixTime);
        clamper.Time(buff.LastUpdateUnixTime);
        // The mark is matched exactly, so a different negative duration still becomes 0.
        if (buff.ElapseDuration != BuffSaveData::kEndedDisplayAllTime) {
            clamper.ClampReal(buff.ElapseDuration, 0.0f, std::numeric_limits<float>::max());
        }
    }
}

}  // namespace

int ClampToValidRanges(SaveGameData& data) {
    Clamper clamper;
    // Both bounds must have the field's own type, hence the cast; a double holds this whole number
    // exactly.
    constexpr double kLongestPlayTime = static_cast<double>(kLatestSavedTime);
    clamper.ClampReal(data.TotalPlayTime, 0.0, kLongestPlayTime);
    clamper.ClampReal(data.CurrentRoomPlayTime, 0.0, kLongestPlayTime);
    clamper.ClampReal(data.CurrentMissionPlayTime, 0.0, kLongestPlayTime);
    clamper.Count(data.GamePlayCounter);
    // Levels start at 1, so a stored 0 or -3 becomes 1 and adds one to the tally.
    clamper.Clamp(data.PlayerLevel, 1, std::numeric_limits<int>::max());
    clamper.Count(data.PlayerExperience);
    clamper.Count(data.RewardedAdShownAmount);
    clamper.Count(data.RewardedAdWatchedAmount);
    clamper.ClampReal(data.BackgroundMusicVolume, 0.0f, 1.0f);
    clamper.ClampReal(data.SoundEffectsVolume, 0.0f, 1.0f);
    clamper.Time(data.UIRateGameNextShowTime);
    clamper.Time(data.LastDisplayAdsTime);
    clamper.Time(data.PreviousGameTime);
    ClampBuffs(data.PlayerBuffData, clamper);
    ClampWorld(data.WorldData, clamper);
    return clamper.Changed();
}
