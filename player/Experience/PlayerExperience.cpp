/*
 * Keeps the player's level and experience in the save data and shows them on the experience bar.
 * AddExperience reads the stored level, lets GainExperience work out the result from the stat
 * table, writes it back, runs the level-up steps, redraws the bar and requests a save. The
 * component holds no copy of the points, so the bar and the static getters read the save each
 * time. Awake installs the object as the experience concern, and OnDestroy withdraws it.
 */
#include "player/Experience/PlayerExperience.h"

#include <string>

#include "devtools/logging/RequireInstance.h"
#include "engine/util/Random.h"
#include "entities/Enemy/ExperienceLabelView.h"
#include "entities/Enemy/WorldCanvasSpawning.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/extensions/FormatStringExtension.h"
#include "foundation/save/SaveGameController.h"
#include "player/Experience/ExperienceGain.h"
#include "player/Experience/ProgressionStatusFields.h"
#include "player/PlayerController.h"
#include "player/Stats/PlayerStats.h"
#include "services/Analytics/FirebaseController.h"
#include "world/rooms/RoomController.h"

HOPLIN_REGISTER_COMPONENT(PlayerExperience);

namespace {

using LevelType = HoplinGameDataAsset::LevelType;

// The texts' "Level".
constexpr int kLevelTextId = 47;

const HoplinGameDataAsset::LevelTable<PlayerStatData>* StatTable() {
    const AssetController* assets = AssetController::Instance();
    return assets ? &assets->HoplinGameDataAsset.PlayerStatDictionary : nullptr;
}

// Gives null both without assets and for a level the table lacks, so callers have a single case to
// handle.
const PlayerStatData* StatRow(int level) {
    const auto* table = StatTable();
    return table ? table->Find(static_cast<LevelType>(level)) : nullptr;
}

// The moment a player sees and hears: the level-up burst round the character, its new level over
// its head and a fanfare.
void CelebrateLevelUp(int newLevel) {
    PlayerController* player = PlayerController::Instance();
    if (!player)
        return;
    player->PlayLevelUpFx();
    const engine::Vector3 at = player->transform().Position();
    const AssetController* assets = AssetController::Instance();
    // The plain word stands in when the assets are not there to supply the text.
    const std::string level =
        assets ? assets->HoplinGameDataAsset.GetText(kLevelTextId) : std::string("Level");
    player->ShowPopUpLabel(level + " " + std::to_string(newLevel) + "!", {at.x, at.y + 10.0f, 0.0f}, 0.0f,
                           false);
    if (AudioController* audio = RequireInstance<AudioController>("the level-up sound"))
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::PlayerLevelUp);
}

// Runs the consequences of a level already written to the save. The base stats are reloaded before
// the room objective and the missions are checked, and a missing controller skips just its own
// step.
void AfterLevelUp(int newLevel) {
    CelebrateLevelUp(newLevel);
    if (PlayerStats* stats = RequireInstance<PlayerStats>("the stats of a new player level"))
        stats->LoadBaseStat();
    if (RoomController* rooms = RequireInstance<RoomController>("the room objective check after a level-up"))
        rooms->CheckObjective();
    PlayerConcerns::GetMissions().CheckCurrentMissionCompletion();
    if (auto* analytics = RequireInstance<FirebaseController>("the level-up's analytics event"))
        analytics->LogPlayerLevel(newLevel);
}

}  // namespace

void PlayerExperience::Awake() {
    // An instance that cannot claim the singleton leaves installed_ false, so its OnDestroy does
    // not withdraw the concern of the instance that did.
    if (!ClaimInstance())
        return;
    PlayerConcerns::InstallExperience(this);
    installed_ = true;
    RegisterProgressionStatusFields();
}

void PlayerExperience::OnDestroy() {
    if (installed_)
        PlayerConcerns::InstallExperience(nullptr);
    installed_ = false;
}

int PlayerExperience::CurrentExperience() {
    const SaveGameController* save = SaveGameController::Instance();
    return save ? save->SaveGameData().PlayerExperience : 0;
}

double PlayerExperience::NextLevelExperience() {
    const SaveGameController* save = SaveGameController::Instance();
    const PlayerStatData* row = save ? StatRow(save->SaveGameData().PlayerLevel) : nullptr;
    return row ? row->ExperienceNeeded : 0.0;
}

void PlayerExperience::AddExperience(PlayerController& player, int addedExp) {
    SaveGameController* save = SaveGameController::Instance();
    const auto* table = StatTable();
    if (!save || !table)
        return;
    SaveGameData& data = save->SaveGameData();
    const int level = data.PlayerLevel;
    const PlayerStatData* row = StatRow(level);
    // A missing row is passed as -1 and not as 0, because a requirement of 0 would count as met
    // and raise the level.
    const ExperienceGain gain =
        GainExperience(level, data.PlayerExperience, addedExp, row ? row->ExperienceNeeded : -1.0,
                       StatRow(level + 1) != nullptr);
    // The points are stored before the table size is tested. With 30 rows, a character at level 30
    // still collects them, but returns before the bar is redrawn or a save is requested.
    data.PlayerExperience = gain.points;
    // Beyond the table the points are only kept; the next save writes them.
    if (level >= static_cast<int>(table->size()))
        return;
    if (gain.levelledUp) {
        // The new level has to be stored before AfterLevelUp, so that anything it triggers that
        // reads the save finds the new level.
        data.PlayerLevel = gain.level;
        AfterLevelUp(gain.level);
    }
    UpdateExpBar(player);
    SaveGameController::RequestSave(false);
}

void PlayerExperience::UpdateExpBar(PlayerController& /*player*/) {
    // The level shown comes from the player, while the points and the requirement come from the
    // save.
    const int level = PlayerController::Instance() ? PlayerController::Instance()->PlayerLevel() : 0;
    const double needed = NextLevelExperience();
    const int points = CurrentExperience();
    if (engine::ui::Text* levelText = _levelText.Get())
        levelText->SetText(std::to_string(level));
    if (engine::ui::Slider* slider = _expSlider.Get()) {
        // The range is set before the value, so the points of a new level are not held against the
        // old requirement. Setting the value without notifying keeps a redraw from looking like a
        // change made on the slider.
        slider->SetRange(0.0f, static_cast<float>(needed));
        slider->SetValueWithoutNotify(static_cast<float>(points));
    }
    if (engine::ui::Text* text = _expSliderText.Get())
        text->SetText(FormatStringExtension::FormatToFourCharString(points, true) + " / " +
                      FormatStringExtension::FormatToFourCharString(needed, true));
}

void PlayerExperience::ShowPopUpLabel(PlayerController& /*player*/, const std::string& text,
                                      engine::Vector3 position, float delayTime,
                                      bool enableRandomOffsetPosition) {
    constexpr float kRandomOffset = 3.0f;
    // Only x and y are used, as the label is placed on a canvas. With the random offset, each axis
    // shifts by up to 3 units either way, which keeps labels spawned at one spot from covering
    // each other exactly.
    engine::Vector2 at{position.x, position.y};
    if (enableRandomOffsetPosition) {
        at.x += engine::Random::Range(-kRandomOffset, kRandomOffset);
        at.y += engine::Random::Range(-kRandomOffset, kRandomOffset);
    }
    if (ExperienceLabelView* label =
            SpawnOnWorldCanvas<ExperienceLabelView>(WorldTypes::ObjectType::ExperienceLabel, at))
        label->Initialized(text, delayTime);
}
