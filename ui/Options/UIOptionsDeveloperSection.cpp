/*
 * Backs the developer part of the options panel. Awake fills the three room dropdowns and leaves
 * the section hidden; ShowDevSection turns it on and scrolls the panel's content to it, then both
 * room lists are preset from the save and the player. A cheat with a dropdown turns the chosen
 * index into a room and hands it to DeveloperCheats, whose bool result decides whether the panel
 * closes. The room lists must therefore keep index and enum value equal.
 */
#include "ui/Options/UIOptionsDeveloperSection.h"

#include <cmath>
#include <string>
#include <vector>

#include "devtools/DeveloperMode.h"
#include "devtools/cheats/DeveloperCheats.h"
#include "devtools/logging/RequireInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/reflect/EnumNames.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "ui/Options/UIOptions.h"
#include "ui/Options/UIOptionsDeveloperStatusField.h"
#include "ui/UIController.h"
#include "world/data/RoomTypes.h"
#include "world/rooms/RoomController.h"

HOPLIN_REGISTER_COMPONENT(UIOptionsDeveloperSection);

// The strings are the lookup keys and are independent of the C++ names, so renaming a method here
// is harmless while changing its string is not.
HOPLIN_METHODS(UIOptionsDeveloperSection) {
    m.Add("ShowDevSection", &UIOptionsDeveloperSection::ShowDevSection);
    m.Add("HideDevSection", &UIOptionsDeveloperSection::HideDevSection);
    m.Add("ScrollToDevSection", &UIOptionsDeveloperSection::ScrollToDevSection);
    m.Add("AddCurrency", &UIOptionsDeveloperSection::AddCurrency);
    m.Add("UnlockAllRooms", &UIOptionsDeveloperSection::UnlockAllRooms);
    m.Add("EnableMissionSkip", &UIOptionsDeveloperSection::EnableMissionSkip);
    m.Add("ResetHealth", &UIOptionsDeveloperSection::ResetHealth);
    m.Add("ResetShop", &UIOptionsDeveloperSection::ResetShop);
    m.Add("CompleteMission", &UIOptionsDeveloperSection::CompleteMission);
    m.Add("MatchPlayerRoomProgression", &UIOptionsDeveloperSection::MatchPlayerRoomProgression);
    m.Add("TeleportPlayer", &UIOptionsDeveloperSection::TeleportPlayer);
    m.Add("MatchPlayerStatToDevDropDownValue", &UIOptionsDeveloperSection::MatchPlayerStatToDevDropDownValue);
    m.Add("UpdatePlayerStatDropDown", &UIOptionsDeveloperSection::UpdatePlayerStatDropDown);
    m.Add("UpdatePlayerRoomProgressionDropDown",
          &UIOptionsDeveloperSection::UpdatePlayerRoomProgressionDropDown);
}

namespace {

using RoomType = RoomTypes::RoomType;

// The room dropdowns list the rooms in their order, so an entry's index is the room's number.
void FillWithRooms(engine::ui::Dropdown* dropdown) {
    // A list that already has entries is left alone, so a second call cannot append the rooms
    // twice.
    if (!dropdown || !dropdown->Options().empty())
        return;
    std::vector<std::string> rooms;
    for (const auto& entry : HoplinEnumTable(RoomType{})) {
        // Negative enum values are not selectable rooms and get no entry. With values -1, 0, 1, 2
        // the list holds three names and index 2 is the room numbered 2. This works only while the
        // other values start at 0, have no gaps and stand in ascending order in the table.
        if (static_cast<int>(entry.value) >= 0)
            rooms.emplace_back(entry.name);
    }
    dropdown->AddOptions(rooms);
    dropdown->SetValueWithoutNotify(0);
}

// The inverse of FillWithRooms: index 3 becomes the room with value 3, and a negative index,
// meaning no selection, falls back to room 0. There is no upper check, so the index has to come
// from one of the filled lists.
RoomType RoomOf(int index) {
    return static_cast<RoomType>(index < 0 ? 0 : index);
}

}  // namespace

void UIOptionsDeveloperSection::Awake() {
    RegisterDeveloperSectionStatusField();
    // A player's game has no road to the section: its button is gone for good.
    if (engine::GameObject* button = _devSectionButton.Get())
        button->SetActive(DeveloperMode::IsOn());
    FillWithRooms(_roomProgressionDropDown.Get());
    FillWithRooms(_roomTeleportDropDown.Get());
    FillWithRooms(_completeMissionDropDown.Get());
    HideDevSection();
}

// Asks nothing of developer mode, so hiding works in a player's build too, where Awake relies on
// it.
void UIOptionsDeveloperSection::HideDevSection() {
    if (engine::ui::RectTransform* section = _devSectionRectTransform.Get())
        section->gameObject().SetActive(false);
}

bool UIOptionsDeveloperSection::DevSectionShown() const {
    const engine::ui::RectTransform* section = _devSectionRectTransform.Get();
    return section && section->gameObject().ActiveSelf();
}

void UIOptionsDeveloperSection::ShowDevSection() {
    // Refuses returns true when the call has to stop; the text names the feature being asked for.
    if (DeveloperMode::Refuses("the options panel's developer section"))
        return;
    if (engine::ui::RectTransform* section = _devSectionRectTransform.Get())
        section->gameObject().SetActive(true);
    // Runs after the section is active. It checks developer mode again because the method table
    // also exposes it on its own.
    ScrollToDevSection();
}

void UIOptionsDeveloperSection::ScrollToDevSection() {
    if (DeveloperMode::Refuses("the options panel's developer section"))
        return;
    engine::ui::RectTransform* content = _containerTransform.Get();
    const engine::ui::RectTransform* section = _devSectionRectTransform.Get();
    if (content && section) {
        // A second press would otherwise leave two tweens writing the same position. Kill finds
        // the earlier one through the SetTarget(content) below, so the two must name the same
        // object.
        engine::Tweens::Kill(content);
        const engine::Vector2 from = content->AnchoredPosition();
        // A section lying 800 units below its anchor has y = -800, and the content has to rise to
        // y = 800 to bring it into view, hence the absolute value.
        const float targetY = std::fabs(section->AnchoredPosition().y);
        // The content keeps its x and moves in y alone, starting after 0.25 s and arriving 0.75 s
        // after the call.
        engine::Tween::To([content] { return content->AnchoredPosition(); },
                          [content](engine::Vector2 v) { content->SetAnchoredPosition(v); },
                          engine::Vector2{from.x, targetY}, kScrollSeconds)
            .SetDelay(kScrollDelaySeconds)
            .SetEase(engine::Ease::InOutSine)
            .SetTarget(content);
    }
    // The lists are preset even if the scroll was skipped for want of a transform. Setting the
    // value without notifying keeps the change handlers from taking this for a choice by the user;
    // RefreshShownValue then brings the label up to date.
    const WorldData* world = SaveGameController::SavedWorld();
    if (engine::ui::Dropdown* progression = _roomProgressionDropDown.Get(); progression && world) {
        progression->SetValueWithoutNotify(static_cast<int>(world->ProgressionRoom));
        progression->RefreshShownValue();
    }
    const PlayerController* player = PlayerController::Instance();
    // Teleport starts on the player's previous room, so going back there needs no selection.
    if (engine::ui::Dropdown* teleport = _roomTeleportDropDown.Get(); teleport && player) {
        teleport->SetValueWithoutNotify(static_cast<int>(player->PreviousRoomType()));
        teleport->RefreshShownValue();
    }
}

void UIOptionsDeveloperSection::ClosePanel() {
    if (UIController* panels = RequireInstance<UIController>("closing the options after a developer cheat"))
        panels->UIHide();
}

// Cheats that change saved data call this so that the settings and toggles are applied from the
// save again.
void UIOptionsDeveloperSection::ReapplyOptions() {
    if (UIOptions* options = RequireInstance<UIOptions>("reapplying the options"))
        options->UpdateGameUI();
}

// A missing dropdown reads as 0, which the room cheats then treat as room 0.
int UIOptionsDeveloperSection::ValueOf(const engine::Ref<engine::ui::Dropdown>& dropdown) {
    return dropdown ? dropdown->Value() : 0;
}

// A false result leaves the panel open and the options untouched.
void UIOptionsDeveloperSection::AddCurrency() {
    if (!DeveloperCheats::AddCurrency())
        return;
    ClosePanel();
    ReapplyOptions();
}

void UIOptionsDeveloperSection::UnlockAllRooms() {
    if (!DeveloperCheats::UnlockAllRooms())
        return;
    ClosePanel();
    ReapplyOptions();
}

void UIOptionsDeveloperSection::EnableMissionSkip() {
    if (DeveloperCheats::EnableMissionSkip())
        ClosePanel();
}

// The result is not looked at: the panel stays open either way, as it does for ResetShop.
void UIOptionsDeveloperSection::ResetHealth() {
    DeveloperCheats::ResetHealth();
}

void UIOptionsDeveloperSection::ResetShop() {
    DeveloperCheats::ResetShop();
}

// With entry 4 selected, ValueOf gives 4, RoomOf makes it the room with value 4, and the panel
// closes only if the cheat returns true.
void UIOptionsDeveloperSection::CompleteMission() {
    if (DeveloperCheats::CompleteMission(RoomOf(ValueOf(_completeMissionDropDown))))
        ClosePanel();
}

void UIOptionsDeveloperSection::MatchPlayerRoomProgression() {
    if (DeveloperCheats::MatchPlayerRoomProgression(RoomOf(ValueOf(_roomProgressionDropDown))))
        ClosePanel();
}

void UIOptionsDeveloperSection::TeleportPlayer() {
    if (DeveloperCheats::TeleportPlayer(RoomOf(ValueOf(_roomTeleportDropDown))))
        ClosePanel();
}

// This one goes to RoomController instead of DeveloperCheats, so it does its own developer mode
// check. No index is passed here; UpdatePlayerStatDropDown is what sends the selected one.
void UIOptionsDeveloperSection::MatchPlayerStatToDevDropDownValue() {
    if (DeveloperMode::Refuses("the stat cheat"))
        return;
    if (RoomController* rooms = RequireInstance<RoomController>("the stat cheat"))
        rooms->DevModeSetDropDownPlayerStat();
    ClosePanel();
}

void UIOptionsDeveloperSection::UpdatePlayerStatDropDown() {
    if (RoomController* rooms = RequireInstance<RoomController>("the stat dropdown"))
        rooms->DevModeUpdateDropDownPlayerStat(ValueOf(_devPlayerStatDropdown));
}

void UIOptionsDeveloperSection::UpdatePlayerRoomProgressionDropDown() {
    UpdatePlayerStatDropDown();
}

// A missing toggle counts as off.
bool UIOptionsDeveloperSection::ShowEnemyPackDebug() const {
    const engine::ui::Toggle* toggle = _showEnemyPackIdToggle.Get();
    return toggle && toggle->IsOn();
}
