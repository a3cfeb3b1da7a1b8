#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Toggle.h"

// The options panel's developer section: buttons, dropdowns and toggles that change the game
// for testing (fill the wallet, jump the mission chain to a room, set the progression room,
// teleport, reset the shop, heal, show the mission-skip button). The panel hides it whenever it
// opens; only a developer build has the button that shows it (and scrolls to it), and every
// entry point is refused outside one.
class UIOptionsDeveloperSection : public engine::Component {
    HOPLIN_COMPONENT(UIOptionsDeveloperSection)
public:
    static constexpr float kScrollDelaySeconds = 0.25f;
    static constexpr float kScrollSeconds = 0.5f;

    engine::Ref<engine::ui::RectTransform> _devSectionRectTransform;
    // The panel's scrolled content.
    engine::Ref<engine::ui::RectTransform> _containerTransform;
    // The button that shows the section; it exists only in a developer build.
    engine::Ref<engine::GameObject> _devSectionButton;
    engine::Ref<engine::ui::Dropdown> _devPlayerStatDropdown;
    // Entries in room order.
    engine::Ref<engine::ui::Dropdown> _roomProgressionDropDown;
    engine::Ref<engine::ui::Dropdown> _roomTeleportDropDown;
    engine::Ref<engine::ui::Dropdown> _completeMissionDropDown;
    // Toggles that hold only their own state; the game reads none of them.
    engine::Ref<engine::ui::Toggle> _showEnemyPackIdToggle;
    engine::Ref<engine::ui::Toggle> _onlyAttackEliteToggle;
    engine::Ref<engine::ui::Toggle> _stopAttackToggle;
    engine::Ref<engine::ui::Toggle> _invincibleToggle;
    engine::Ref<engine::ui::Toggle> _showEnemyKillTimeToggle;

    template <class V>
    void Fields(V& v) {
        v("_devSectionRectTransform", _devSectionRectTransform);
        v("_containerTransform", _containerTransform);
        v("_devSectionButton", _devSectionButton);
        v("_devPlayerStatDropdown", _devPlayerStatDropdown);
        v("_roomProgressionDropDown", _roomProgressionDropDown);
        v("_roomTeleportDropDown", _roomTeleportDropDown);
        v("_completeMissionDropDown", _completeMissionDropDown);
        v("_showEnemyPackIdToggle", _showEnemyPackIdToggle);
        v("_onlyAttackEliteToggle", _onlyAttackEliteToggle);
        v("_stopAttackToggle", _stopAttackToggle);
        v("_invincibleToggle", _invincibleToggle);
        v("_showEnemyKillTimeToggle", _showEnemyKillTimeToggle);
    }

    // The options panel hides the section whenever it opens.
    void Awake() override;

    // The panel calls this whenever it opens.
    void HideDevSection();
    bool DevSectionShown() const;
    // The developer button: shows the section and scrolls to it.
    void ShowDevSection();
    void ScrollToDevSection();

    void AddCurrency();
    void UnlockAllRooms();
    void EnableMissionSkip();
    void ResetHealth();
    void ResetShop();
    void CompleteMission();
    void MatchPlayerRoomProgression();
    void TeleportPlayer();
    void MatchPlayerStatToDevDropDownValue();
    void UpdatePlayerStatDropDown();
    void UpdatePlayerRoomProgressionDropDown();
    bool ShowEnemyPackDebug() const;

private:
    static void ClosePanel();
    static void ReapplyOptions();
    static int ValueOf(const engine::Ref<engine::ui::Dropdown>& dropdown);
};
