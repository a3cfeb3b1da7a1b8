#pragma once

#include <initializer_list>

#include "foundation/data/HoplinGameDataKeys.h"
#include "ui/data/UITypes.h"

class UIController;

// The openers of the panels, one per panel: each plays its sound, sets the character's
// visibility where its panel asks, and opens the panel only over the panels it allows. Most
// are one row of a table (OpenerRule); the game HUD, the language list, the info dialog, the
// premium shop and the prototype lab add a rule of their own.
class PanelOpeners {
public:
    using UIType = UITypes::UIType;
    enum class Sound : int { None = 0, ButtonClick = 1, UIPanelShow = 2 };

    explicit PanelOpeners(UIController& controller) : controller_(controller) {}

    void DisplayUIGame();
    void DisplayUIAdConfirm();
    void DisplayUICollect();
    void DisplayUIConfirm();
    void DisplayUICustom();
    void DisplayUILootBox();
    void DisplayUIOptions();
    void DisplayUILanguage();
    void DisplayUIFps();
    void DisplayUITutorial();
    void DisplayUIInfo();
    void DisplayUIPlayerUpgrade();
    void DisplayUIPremiumShop();
    void DisplayUIFarm();
    void DisplayUIPrototypeLab();
    void DisplayMail();
    void DisplayEvent();
    void DisplayStats();
    // The stat breakdown, only over the stats screen (ShopOpeners.cpp).
    void DisplayUIStatDisplay(HoplinGameDataKeys::PlayerUpgradeType kind);
    void DisplayUIStatDisplay(HoplinGameDataKeys::FarmUpgradeType kind);

private:
    // The shop panel is set to stay shut: its message shows instead, over any panel.
    bool ShowShopDisabledInstead();

    // One row of the openers' table.
    struct OpenerRule {
        UIType panel;
        Sound sound;
        bool soundOverShop;
        int playerBit;  // a HidePlayerOnUI bit; 0 leaves the character as it is
        std::initializer_list<UIType> opensOver;
        bool logsActiveOnRefusal = false;
    };

    bool Open(const OpenerRule& rule);
    static void PlaySound(Sound sound, bool overShop);

    UIController& controller_;
};
