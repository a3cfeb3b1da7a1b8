#pragma once

#include <functional>
#include <string>

#include "economy/data/EquipmentTypes.h"
#include "economy/data/LootBoxTypes.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleSystem.h"
#include "engine/ui/widgets/Button.h"
#include "ui/UIPanel.h"

struct EquipmentData;

// The loot-box opening: the box in its own pictures waits for a tap, its eyes charge, it opens on
// the drawn piece in its tier's colour with confetti, and offers to wear the piece at once. A tap
// anywhere moves the show on (unlock, skip, leave). It opens only over the shop.
class UILootBox : public UIPanel, public LootBoxTypes {
    HOPLIN_COMPONENT(UILootBox)
public:
    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_titleText", _titleText);
        v("_indicationText", _indicationText);
        v("_backGroundButton", _backGroundButton);
        v("_backButton", _backButton);
        v("_equipNowButton", _equipNowButton);
        v("_againButton", _againButton);
        v("_boxBase", _boxBase);
        v("_boxCover", _boxCover);
        v("_boxInner", _boxInner);
        v("_eyeBallL", _eyeBallL);
        v("_eyeBallR", _eyeBallR);
        v("_rewardRoot", _rewardRoot);
        v("_rewawrdImage", _rewawrdImage);
        v("_tierImage", _tierImage);
        v("_confettiParticleSystem", _confettiParticleSystem);
        v("_chargeSeconds", _chargeSeconds);
    }

    enum class Stage { Closed, Unlocking, Charging, Revealed };

    UITypes::UIType PanelType() const override { return UITypes::UIType::LootBox; }
    void Start() override;
    void Display(bool displayUIBackground) override;

    static UILootBox* Find();

    // Sets the panel up for the drawn piece and opens it over the shop; a second draw while it is
    // open replays the box. False (nothing changes) for a box or piece the tables lack.
    bool ShowLootBox(LootBoxType lootBoxType, EquipmentTypes::EquipmentID equipmentID);

    void ResetBgButton();
    void SetBgButtonUnlock();
    void SetBgButtonSkip();
    void SetBgButtonExit();
    void StartEyeChargeAnimation();
    void SetEyeColor();
    void SkipAnimation();
    void PlayConfettiParticleSystem();
    void OnClickExit();
    void OnClickEquipNowButton();
    // What the again button does once a piece is revealed: `draw` buys the same box once more the
    // way it was bought (the shop item that sold it sets this), and the button shows only while
    // `canDraw` holds (pieces left to win, a free box off its cooldown).
    void SetDrawAgain(std::function<bool()> canDraw, std::function<void()> draw);
    void OnClickAgain();
    bool AgainShown() const;

    Stage CurrentStage() const { return stage_; }
    EquipmentTypes::EquipmentID ShownPiece() const { return shownPiece_; }

private:
    bool SetupLootBox(LootBoxType lootBoxType, EquipmentTypes::EquipmentID equipmentID);
    void UpdateIndication(bool show, int textId);
    void BindBackground(std::function<void()> action);
    void SetEyes(engine::Color colour);
    void Reveal();
    engine::Routine ChargeThenReveal();
    const EquipmentData* Piece() const;

    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _indicationText;
    engine::Ref<engine::ui::Button> _backGroundButton;
    engine::Ref<engine::ui::Button> _backButton;
    engine::Ref<engine::ui::Button> _equipNowButton;
    engine::Ref<engine::ui::Button> _againButton;
    engine::Ref<engine::ui::Image> _boxBase;
    engine::Ref<engine::ui::Image> _boxCover;
    engine::Ref<engine::ui::Image> _boxInner;
    engine::Ref<engine::ui::Image> _eyeBallL;
    engine::Ref<engine::ui::Image> _eyeBallR;
    engine::Ref<engine::GameObject> _rewardRoot;
    engine::Ref<engine::ui::Image> _rewawrdImage;
    engine::Ref<engine::ui::Image> _tierImage;
    engine::Ref<engine::ui::UiParticleSystem> _confettiParticleSystem;
    float _chargeSeconds = 1.0f;

    Stage stage_ = Stage::Closed;
    LootBoxType shownBox_ = LootBoxType::None;
    EquipmentTypes::EquipmentID shownPiece_ = EquipmentTypes::EquipmentID::None;
    std::string coverOpenSprite_;
    std::function<bool()> canDrawAgain_;
    std::function<void()> drawAgain_;
    engine::RoutineHandle charge_;
};
