/*
 * Plays the opening of a loot box whose piece is already decided, moving from Closed through
 * Charging to Revealed. The full-screen background button drives it: each step replaces the
 * button's action and hint, so a tap first starts the charge, then skips it, then leaves.
 * SetupLootBox resets all of this for a new box, whether the panel is just opening or already
 * showing one. The reveal is reached by the charge running out or by a skip, and the stage check
 * lets it happen once per box. Leaving goes back to the shop or on to the stats panel with the
 * piece shown.
 */
#include "ui/LootBox/UILootBox.h"

#include "devtools/logging/Debug.h"
#include "devtools/logging/RequireInstance.h"
#include "economy/Equipment/EquipmentAsset.h"
#include "economy/LootBoxes/LootBoxAsset.h"
#include "economy/Shop/IAPController.h"
#include "economy/Shop/ShopTables.h"
#include "engine/core/MethodTable.h"
#include "foundation/audio/AudioController.h"
#include "ui/Shop/UIPremiumShop.h"
#include "ui/Stats/UIStats.h"
#include "ui/UIAnimator.h"
#include "ui/UIController.h"
#include "ui/UIPanelText.h"

HOPLIN_REGISTER_COMPONENT(UILootBox);

HOPLIN_METHODS(UILootBox) {
    m.Add("ResetBgButton", &UILootBox::ResetBgButton);
    m.Add("SetBgButtonUnlock", &UILootBox::SetBgButtonUnlock);
    m.Add("SetBgButtonExit", &UILootBox::SetBgButtonExit);
    m.Add("PlayConfettiParticleSystem", &UILootBox::PlayConfettiParticleSystem);
    m.Add("OnClickExit", &UILootBox::OnClickExit);
    m.Add("OnClickEquipNowButton", &UILootBox::OnClickEquipNowButton);
    m.Add("OnClickAgain", &UILootBox::OnClickAgain);
}

namespace {

constexpr int kUnlockHintTextId = 474;
constexpr int kSkipHintTextId = 475;
constexpr int kExitHintTextId = 476;
constexpr float kUnlockShopAfterExitSeconds = 0.5f;
// The premium reveal sound starts at this tier: tier 3 gets it, tier 2 gets the normal one.
constexpr int kPremiumTier = 3;
constexpr int kConfettiBurst = 60;
// The eyes' resting colour, before the charge turns them to the piece's tier colour.
constexpr engine::Color kRestingEyes{0.0f, 1.0f, 1.0f, 1.0f};

void Show(engine::Component* component, bool shown) {
    if (component)
        component->gameObject().SetActive(shown);
}

void Show(engine::GameObject* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// An empty sprite name leaves the image as it was.
void SetSprite(engine::ui::Image* image, const std::string& sprite) {
    if (image && !sprite.empty())
        image->SetSprite(sprite);
}

}  // namespace

// Null when there is no controller, no panel of this type, or the registered panel is of another
// class; callers must check.
UILootBox* UILootBox::Find() {
    const UIController* panels = UIController::Instance();
    return panels ? dynamic_cast<UILootBox*>(panels->Panel(UITypes::UIType::LootBox)) : nullptr;
}

void UILootBox::Start() {
    UIPanelText::ReplaceClickListener(_backButton.Get(), [this] { OnClickExit(); });
    UIPanelText::ReplaceClickListener(_equipNowButton.Get(), [this] { OnClickEquipNowButton(); });
    UIPanelText::ReplaceClickListener(_againButton.Get(), [this] { OnClickAgain(); });
    ResetBgButton();
}

const EquipmentData* UILootBox::Piece() const {
    const EquipmentAsset* catalogue = ShopTables::Equipment();
    return catalogue ? catalogue->Find(shownPiece_) : nullptr;
}

bool UILootBox::ShowLootBox(LootBoxType lootBoxType, EquipmentTypes::EquipmentID equipmentID) {
    const UIController* panels = UIController::Instance();
    // Tells a replay from a first opening. If this panel is already the active one, the new box is
    // set up in place and the panel is not put on display a second time.
    const bool again = panels && panels->ActiveUI() == UITypes::UIType::LootBox;
    if (!SetupLootBox(lootBoxType, equipmentID))
        return false;
    if (!again) {
        if (UIController* stack = RequireInstance<UIController>("the loot-box opening"))
            stack->DisplayUILootBox();
    }
    return true;
}

// Both lookups come before any change, so on failure the panel keeps its former box and piece, and
// false tells the caller that nothing was opened.
bool UILootBox::SetupLootBox(LootBoxType lootBoxType, EquipmentTypes::EquipmentID equipmentID) {
    const LootBoxAsset* boxes = ShopTables::LootBoxes();
    const EquipmentAsset* catalogue = ShopTables::Equipment();
    const LootBoxData* box = boxes ? boxes->Find(lootBoxType) : nullptr;
    const EquipmentData* piece = catalogue ? catalogue->Find(equipmentID) : nullptr;
    if (!box || !piece) {
        Debug::LogWarning("[LootBox] No box or piece to show; the opening stays closed");
        return false;
    }
    SetSprite(_boxBase.Get(), box->BoxBaseSprite);
    SetSprite(_boxCover.Get(), box->BoxCoverSprite);
    SetSprite(_boxInner.Get(), box->BoxInnerSprite);
    SetSprite(_eyeBallL.Get(), box->BoxEye);
    SetSprite(_eyeBallR.Get(), box->BoxEye);
    coverOpenSprite_ = box->BoxCoverOpenSprite;
    shownBox_ = lootBoxType;
    shownPiece_ = equipmentID;
    if (!piece->EquipmentSprite.empty())
        SetSprite(_rewawrdImage.Get(), piece->EquipmentSprite.front());
    if (const TierData* tier = catalogue->FindTier(piece->Tier))
        SetSprite(_tierImage.Get(), tier->TierFrame);
    UIPanelText::Write(_titleText.Get(), UIPanelText::TextOf(piece->NameID));
    ResetBgButton();
    // A charge left from the previous box would otherwise run out later and reveal the new piece
    // before the player has tapped.
    if (charge_)
        StopRoutine(charge_);
    Show(_rewardRoot.Get(), false);
    Show(_equipNowButton.Get(), false);
    Show(_againButton.Get(), false);
    SetEyes(kRestingEyes);
    // Back to Closed, without which Reveal would take the new box as already opened and return.
    stage_ = Stage::Closed;
    SetBgButtonUnlock();
    return true;
}

// Does nothing when the panel is already active, so a repeated call cannot hide the buttons of a
// piece that has just been revealed.
void UILootBox::Display(bool displayUIBackground) {
    const UIController* panels = UIController::Instance();
    if (panels && panels->ActiveUI() == UITypes::UIType::LootBox)
        return;
    UIPanel::Display(displayUIBackground);
    Show(_equipNowButton.Get(), false);
    Show(_againButton.Get(), false);
}

void UILootBox::BindBackground(std::function<void()> action) {
    UIPanelText::ReplaceClickListener(_backGroundButton.Get(), std::move(action));
}

// A negative id stands for no text, as ResetBgButton uses it to blank the hint while hiding it.
void UILootBox::UpdateIndication(bool show, int textId) {
    engine::ui::Text* hint = _indicationText.Get();
    if (!hint)
        return;
    UIPanelText::Write(hint, textId < 0 ? std::string() : UIPanelText::TextOf(textId));
    hint->gameObject().SetActive(show);
}

// Leaves the background without an action. Each of the SetBgButton methods starts here, so the old
// action and hint are gone before the new ones are set.
void UILootBox::ResetBgButton() {
    BindBackground(nullptr);
    UpdateIndication(false, -1);
}

// The first tap both starts the charge and turns the button into a skip button, so a second tap
// cannot start a second charge.
void UILootBox::SetBgButtonUnlock() {
    ResetBgButton();
    BindBackground([this] {
        if (AudioController* audio = RequireInstance<AudioController>("the loot box's tap sound"))
            audio->PlaySoundEffect(AudioTypes::SoundEffectType::LootBoxTap, true);
        StartEyeChargeAnimation();
        SetBgButtonSkip();
    });
    UpdateIndication(true, kUnlockHintTextId);
}

void UILootBox::SetBgButtonSkip() {
    ResetBgButton();
    BindBackground([this] {
        // The action is taken away first; Reveal then gives the button its exit action, so this
        // order must stay.
        ResetBgButton();
        SkipAnimation();
    });
    UpdateIndication(true, kSkipHintTextId);
}

void UILootBox::SetBgButtonExit() {
    ResetBgButton();
    BindBackground([this] { OnClickExit(); });
    UpdateIndication(true, kExitHintTextId);
}

void UILootBox::SetEyes(engine::Color colour) {
    for (engine::ui::Image* eye : {_eyeBallL.Get(), _eyeBallR.Get()}) {
        if (eye)
            eye->SetColor(colour);
    }
}

void UILootBox::StartEyeChargeAnimation() {
    stage_ = Stage::Charging;
    SetEyes(engine::Color(1.0f, 0.84f, 0.0f, 1.0f));
    // The handle is kept so that a skip or a new box can stop the charge.
    charge_ = StartRoutine(ChargeThenReveal());
}

engine::Routine UILootBox::ChargeThenReveal() {
    co_await engine::WaitForSeconds{_chargeSeconds};
    Reveal();
}

void UILootBox::SetEyeColor() {
    const EquipmentAsset* catalogue = ShopTables::Equipment();
    engine::Color colour = catalogue ? catalogue->GetEquipmentTierColor(shownPiece_) : kRestingEyes;
    // Forces the eyes to be opaque, whatever alpha the tier's colour has.
    colour.a = 1.0f;
    SetEyes(colour);
}

// Stops the wait and goes straight to the same Reveal that the wait would have reached.
void UILootBox::SkipAnimation() {
    if (charge_)
        StopRoutine(charge_);
    Reveal();
}

void UILootBox::Reveal() {
    // Makes a second arrival harmless, so the confetti, sound and buttons come once per box.
    if (stage_ == Stage::Revealed)
        return;
    SetEyeColor();
    SetSprite(_boxCover.Get(), coverOpenSprite_);
    Show(_rewardRoot.Get(), true);
    // Set before the buttons appear, since OnClickAgain accepts a click in this stage alone.
    stage_ = Stage::Revealed;
    PlayConfettiParticleSystem();
    SetBgButtonExit();
}

// Does more than the confetti: it also brings up the buttons and plays the reveal sound. The again
// button appears if both callbacks are set and the first one allows another draw at this moment.
void UILootBox::PlayConfettiParticleSystem() {
    if (engine::ui::UiParticleSystem* confetti = _confettiParticleSystem.Get()) {
        confetti->Play();
        confetti->Emit(kConfettiBurst);
    }
    Show(_equipNowButton.Get(), true);
    Show(_againButton.Get(), canDrawAgain_ && drawAgain_ && canDrawAgain_());
    const EquipmentData* piece = Piece();
    if (AudioController* audio = RequireInstance<AudioController>("the loot box's reveal sound")) {
        audio->PlaySoundEffect(piece && piece->Tier >= kPremiumTier
                                   ? AudioTypes::SoundEffectType::LootBoxGetItemPremium
                                   : AudioTypes::SoundEffectType::LootBoxGetItemNormal,
                               true);
    }
}

// The two belong together: with either one empty, the again button stays hidden and a click on it
// does nothing.
void UILootBox::SetDrawAgain(std::function<bool()> canDraw, std::function<void()> draw) {
    canDrawAgain_ = std::move(canDraw);
    drawAgain_ = std::move(draw);
}

bool UILootBox::AgainShown() const {
    const engine::ui::Button* again = _againButton.Get();
    return again && again->gameObject().ActiveSelf();
}

// The purchase runs as from the shop (its confirm or its ad over this panel); the box it draws
// replays here, as a second draw from the open panel does.
void UILootBox::OnClickAgain() {
    // Asked again at the click, because what allowed the draw at the reveal may have changed
    // since.
    if (stage_ != Stage::Revealed || !drawAgain_ || !canDrawAgain_ || !canDrawAgain_())
        return;
    Show(_againButton.Get(), false);
    // A copy, so that the running function stays alive even if the draw leads to SetDrawAgain
    // replacing the member.
    const std::function<void()> draw = drawAgain_;
    draw();
}

// The shop's input is locked before this panel goes away, so a tap right after leaving does not
// land in the shop; the routine started last is given a delay of 0.5 seconds.
void UILootBox::OnClickExit() {
    UIPremiumShop* shop = UIPremiumShop::Find();
    if (shop)
        shop->LockShopInput(true);
    ResetBgButton();
    Hide(false);
    StartRoutine(IAPController::UnlockShop(kUnlockShopAfterExitSeconds));
}

void UILootBox::OnClickEquipNowButton() {
    ResetBgButton();
    Hide(false);
    // Leaving for the wardrobe leaves the shop too: its grant lock has nothing left to guard.
    if (UIPremiumShop* shop = UIPremiumShop::Find()) {
        shop->LockShopInput(false);
        shop->Hide(false);
    }
    // Opened after the box and the shop are hidden; shownPiece_ still names the piece just
    // revealed, as hiding does not clear it here.
    if (UIStats* stats = UIStats::Find()) {
        stats->Display(true, true);
        stats->ShowEquipment(shownPiece_);
    }
}
