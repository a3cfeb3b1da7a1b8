/*
 * Runs the stats screen, where two pages share one set of buttons and one item view. The wardrobe
 * browses owned items and shows the saved loadout; the preview browses the whole catalogue and
 * shows a trial loadout that is not saved. The current page decides which list, loadout and texts
 * are used, and each page remembers its own selection. Start sorts the catalogue, Display
 * refreshes what depends on ownership, and a selection is stored first and then drawn by reading
 * it back. After equipping, the figure, stat rows and buff summary must be refreshed.
 */
#include "ui/Stats/UIStats.h"

#include <algorithm>

#include "devtools/logging/RequireInstance.h"
#include "economy/Equipment/EquipmentAsset.h"
#include "economy/Equipment/Equipping.h"
#include "economy/Shop/ShopTables.h"
#include "engine/core/MethodTable.h"
#include "foundation/assets/AssetController.h"
#include "foundation/audio/AudioController.h"
#include "foundation/save/SaveGameController.h"
#include "player/PlayerController.h"
#include "ui/Shop/UIPremiumShop.h"
#include "ui/UIController.h"
#include "ui/UIPanelText.h"

HOPLIN_REGISTER_COMPONENT(UIStats);

HOPLIN_METHODS(UIStats) {
    m.Add("OnClickNextButton", &UIStats::OnClickNextButton);
    m.Add("OnClickPrevButton", &UIStats::OnClickPrevButton);
    m.Add("OnClickFullSetButton", &UIStats::OnClickFullSetButton);
    m.Add("OnClickEquipButton", &UIStats::OnClickEquipButton);
    m.Add("OnClickGetButton", &UIStats::OnClickGetButton);
    m.Add("UnEquipAllEquipment", &UIStats::UnEquipAllEquipment);
}

namespace {

using Selected = UIStats::EquipmentSelectedType;
using ShopItemType = InAppPurchaseTypes::ShopItemType;
using Page = UIStats::UIStatPage;

// The wardrobe's own texts; 360 and 361 of the text table are the farm's.
constexpr int kWardrobeNotWornTextId = 1360;
constexpr int kWardrobeWornTextId = 1361;
constexpr int kPreviewNotTriedTextId = 362;
constexpr int kPreviewTriedTextId = 471;
// Used when a page has no set stored. It has to be a set number found in the catalogue, or
// SelectedPieces comes back empty.
constexpr int kDefaultSet = 25;

const EquipmentData* Item(EquipmentTypes::EquipmentID id) {
    const EquipmentAsset* catalogue = ShopTables::Equipment();
    return catalogue ? catalogue->Find(id) : nullptr;
}

// Types without a case of their own, None among them, fall back to the default head.
int DefaultIdOf(Selected type) {
    switch (type) {
        case Selected::Set:
            return kDefaultSet;
        case Selected::Leg:
            return static_cast<int>(Equipping::kDefaultLeg);
        case Selected::Body:
            return static_cast<int>(Equipping::kDefaultBody);
        default:
            return static_cast<int>(Equipping::kDefaultHead);
    }
}

// The catalogue sorted by tier, lowest first; equal tiers keep the catalogue's order.
std::vector<const EquipmentData*> ByTier() {
    std::vector<const EquipmentData*> items;
    if (const EquipmentAsset* catalogue = ShopTables::Equipment()) {
        // The pointers lead into the catalogue's own dictionary, so they hold only as long as its
        // entries stay in place.
        for (const auto& [id, item] : catalogue->EquipmentDictionary)
            items.push_back(&item);
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const EquipmentData* a, const EquipmentData* b) { return a->Tier < b->Tier; });
    return items;
}

// Keeps the order of first appearance, which BuildSortedEquipment uses to order the sets.
void AddOnce(std::vector<int>& list, int value) {
    if (std::find(list.begin(), list.end(), value) == list.end())
        list.push_back(value);
}

void PlayEquipSound() {
    if (AudioController* audio = RequireInstance<AudioController>("the equip sound"))
        audio->PlaySoundEffect(AudioTypes::SoundEffectType::OnClickEquip);
}

const PlayerEquipSaveData* SavedLoadout() {
    const SaveGameController* save = SaveGameController::Instance();
    // Points into the live save, not at a copy, so it shows equipment changes at once. Null
    // without a save.
    return save ? &save->SaveGameData().EquipSaveData : nullptr;
}

}  // namespace

int UIStats::UIStatCurrentPageData::GetSelectedTypeID(EquipmentSelectedType type) const {
    const auto found = EquipmentPageDictionary.find(type);
    // 0 means that nothing has been stored for the type; callers replace it with a default.
    return found != EquipmentPageDictionary.end() ? found->second : 0;
}

// Makes the type current and stores its id. Ids of other types stay, so going back to Head brings
// up the head picked before.
void UIStats::UIStatCurrentPageData::SetSelectedType(EquipmentSelectedType type, int id) {
    SelectedEquipmentType = type;
    EquipmentPageDictionary[type] = id;
}

UIStats* UIStats::Find() {
    const UIController* panels = UIController::Instance();
    // Gives null both when there is no controller and when the panel found is of another class.
    return panels ? dynamic_cast<UIStats*>(panels->Panel(UITypes::UIType::Stats)) : nullptr;
}

// ---------------------------------------------------------------- equipping

bool UIStats::IsOwned(EquipmentID id) const {
    return Equipping::IsOwned(id);
}
bool UIStats::IsEquipped(EquipmentID id) const {
    return Equipping::IsEquipped(id);
}
UIStats::EquipmentID UIStats::GetCurrentEquipment(Equipment slot) const {
    return Equipping::GetCurrentEquipment(slot);
}
// Does not redraw the figure, unlike the two unequip methods. A caller that equips several pieces
// dresses the figure once at the end.
void UIStats::EquipEquipment(EquipmentID id) {
    Equipping::EquipEquipment(id);
}
void UIStats::UnEquipEquipment(EquipmentID id) {
    Equipping::UnEquipEquipment(id);
    DressFigure();
}
void UIStats::UnEquipAllEquipment() {
    Equipping::UnEquipAllEquipment();
    DressFigure();
}
void UIStats::AddAndEquip(EquipmentID id) {
    Equipping::AddAndEquip(id);
}
void UIStats::CheckDefaultItem() {
    Equipping::CheckDefaultItem();
}

// ---------------------------------------------------------------- the screen

void UIStats::Start() {
    const std::pair<engine::ui::Button*, Selected> selectors[] = {{_headButton.Get(), Selected::Head},
                                                                  {_bodyButton.Get(), Selected::Body},
                                                                  {_legButton.Get(), Selected::Leg},
                                                                  {_setButton.Get(), Selected::Set}};
    for (const auto& [button, type] : selectors) {
        // Before C++20 a lambda cannot capture a structured binding, so the type is copied into a
        // plain variable first.
        const Selected chosen = type;
        UIPanelText::ReplaceClickListener(button, [this, chosen] { OnClickSelectEquipmentType(chosen); });
    }
    UIPanelText::ReplaceClickListener(_nextButton.Get(), [this] { OnClickNextButton(); });
    UIPanelText::ReplaceClickListener(_prevButton.Get(), [this] { OnClickPrevButton(); });
    UIPanelText::ReplaceClickListener(_equipButton.Get(), [this] { OnClickEquipButton(); });
    UIPanelText::ReplaceClickListener(_getButton.Get(), [this] { OnClickGetButton(); });
    UIPanelText::ReplaceClickListener(_fullSetButton.Get(), [this] { OnClickFullSetButton(); });
    UIPanelText::ReplaceClickListener(_previewButton.Get(), [this] { SwitchUIStatPage(Page::Preview); });
    UIPanelText::ReplaceClickListener(_wardrobeButton.Get(), [this] { SwitchUIStatPage(Page::Wardrobe); });
    CheckDefaultItem();
    _pageData[Page::Wardrobe] = {};
    _pageData[Page::Preview] = {};
    // Must have run before BuildSortedInventory, which picks the owned items out of the lists made
    // here.
    BuildSortedEquipment();
}

void UIStats::BuildSortedEquipment() {
    _sortedEquipmentDict.clear();
    _setDictionary.clear();
    const std::vector<const EquipmentData*> items = ByTier();
    for (const Selected type : {Selected::Head, Selected::Body, Selected::Leg}) {
        std::vector<int>& list = _sortedEquipmentDict[type];
        for (const EquipmentData* item : items) {
            // The two enums are compared by number, so Head, Body and Leg must have the same
            // values in both. ShowEquipment casts between them on the same condition.
            if (static_cast<int>(item->EquipmentType) == static_cast<int>(type))
                list.push_back(static_cast<int>(item->EquipmentID));
        }
    }
    std::vector<int>& sets = _sortedEquipmentDict[Selected::Set];
    // Sets follow the order of their lowest piece. If set 7 has a tier 1 piece and set 3 starts at
    // tier 2, set 7 comes first, even though its number is higher.
    for (const EquipmentData* item : items) {
        if (item->Set != 0)
            AddOnce(sets, item->Set);
    }
    for (const int set : sets) {
        std::vector<const EquipmentData*> pieces;
        for (const EquipmentData* item : items) {
            if (item->Set == set)
                pieces.push_back(item);
        }
        // Groups a set's pieces by slot, with the highest tier first within a slot: tiers 1 and 3
        // of one slot come out as 3, 1. The first piece matters, since ShowSelected takes the name
        // from it and OnClickGetButton the tier.
        std::stable_sort(pieces.begin(), pieces.end(), [](const EquipmentData* a, const EquipmentData* b) {
            if (a->EquipmentType != b->EquipmentType)
                return a->EquipmentType < b->EquipmentType;
            return a->Tier > b->Tier;
        });
        for (const EquipmentData* piece : pieces)
            _setDictionary[set].push_back(piece->EquipmentID);
    }
}

void UIStats::BuildSortedInventory() {
    _sortedInventoryDict.clear();
    for (const Selected type : {Selected::Head, Selected::Body, Selected::Leg}) {
        std::vector<int>& owned = _sortedInventoryDict[type];
        // Filtering the sorted list keeps its tier order, so no second sort is needed.
        for (const int id : _sortedEquipmentDict[type]) {
            if (IsOwned(static_cast<EquipmentID>(id)))
                owned.push_back(id);
        }
    }
    std::vector<int>& sets = _sortedInventoryDict[Selected::Set];
    if (const SaveGameController* save =
            RequireInstance<SaveGameController>("the owned pieces of the stats panel")) {
        // One owned piece is enough to list its set. These sets stand in inventory order, not in
        // the tier order of the preview page.
        for (const EquipmentID id : save->SaveGameData().InventoryData.InventoryEquipment) {
            const EquipmentData* item = Item(id);
            if (item && item->Set != 0)
                AddOnce(sets, item->Set);
        }
    }
}

void UIStats::Display(bool displayUIBackground, bool resetPage) {
    UIPanel::Display(displayUIBackground);
    CheckDefaultItem();
    // Ownership may have changed since the last opening, so the owned lists are made anew each
    // time.
    BuildSortedInventory();
    // Decides only whether the stored selections are forgotten. The panel opens on the wardrobe
    // either way, through SwitchUIStatPage below.
    if (resetPage) {
        _currentPage = Page::Wardrobe;
        _pageData[Page::Wardrobe] = {};
        _pageData[Page::Preview] = {};
    }
    // The trial loadout starts over from the default head, body and leg at each opening, so
    // nothing tried earlier carries over.
    _previewData = PlayerEquipSaveData{};
    _previewData.HeadEquipped = Equipping::kDefaultHead;
    _previewData.BodyEquipped = Equipping::kDefaultBody;
    _previewData.LegEquipped = Equipping::kDefaultLeg;
    RefreshBuffSummary();
    LoadPageUI();
    SwitchUIStatPage(Page::Wardrobe);
    UpdatePlayerStatsDisplay();
}

UIStats::UIStatCurrentPageData& UIStats::Page() {
    // Creates the page's entry if it is not there yet. The const overload cannot insert and
    // returns a shared empty one instead.
    return _pageData[_currentPage];
}

const UIStats::UIStatCurrentPageData& UIStats::Page() const {
    static const UIStatCurrentPageData empty;
    const auto found = _pageData.find(_currentPage);
    return found != _pageData.end() ? found->second : empty;
}

UIStats::EquipmentSelectedType UIStats::SelectedType() const {
    return Page().SelectedEquipmentType;
}

int UIStats::SelectedID() const {
    const int id = Page().GetSelectedTypeID(SelectedType());
    // Covers a page that has no id stored for its type, so the caller gets a default id instead of
    // 0.
    return id != 0 ? id : DefaultIdOf(SelectedType());
}

// The reference leads into a member dictionary and must not be kept across a rebuild of the lists.
// An unknown type gives an empty list.
const std::vector<int>& UIStats::ListOf(EquipmentSelectedType type) const {
    static const std::vector<int> empty;
    const auto& lists = _currentPage == Page::Preview ? _sortedEquipmentDict : _sortedInventoryDict;
    const auto found = lists.find(type);
    return found != lists.end() ? found->second : empty;
}

void UIStats::LoadPageUI() {
    RefreshPageButtons();
}

void UIStats::RefreshPageButtons() {
    for (auto [button, shown] : {std::pair{_wardrobeButton.Get(), _currentPage == Page::Wardrobe},
                                 {_previewButton.Get(), _currentPage == Page::Preview}}) {
        if (!button)
            continue;
        if (auto* face = button->gameObject().GetComponent<engine::ui::Image>())
            face->SetAlpha(shown ? 1.0f : 0.35f);
    }
    // Selecting the page's own type again is what brings highlight, browse buttons and item view
    // over to the page now shown.
    OnClickSelectEquipmentType(Page().SelectedEquipmentType);
}

void UIStats::SwitchUIStatPage(UIStatPage page) {
    // Must be set before the calls below, since each of them reads the current page to choose its
    // data.
    _currentPage = page;
    if (_previewInfoObject)
        _previewInfoObject->SetActive(page == Page::Preview);
    RefreshPageButtons();
    DressFigure();
    RefreshBuffSummary();
}

void UIStats::DressFigure() {
    UIStatFigureView* figure = _previewFigure.Get();
    if (!figure)
        return;
    if (_currentPage == Page::Preview) {
        figure->Dress(_previewData);
    } else if (const PlayerEquipSaveData* saved = SavedLoadout()) {
        // Without a save the figure keeps the look it had.
        figure->Dress(*saved);
    }
}

void UIStats::SetupPreviewCharacter() {
    DressFigure();
}

engine::ui::Button* UIStats::GetEquipmentButton(EquipmentSelectedType type) const {
    switch (type) {
        case Selected::Head:
            return _headButton.Get();
        case Selected::Body:
            return _bodyButton.Get();
        case Selected::Leg:
            return _legButton.Get();
        case Selected::Set:
            return _setButton.Get();
        default:
            return nullptr;
    }
}

void UIStats::OnClickSelectEquipmentType(EquipmentSelectedType type) {
    if (type == Selected::None)
        type = Selected::Head;
    const std::vector<int>& list = ListOf(type);
    for (engine::ui::Button* browse : {_nextButton.Get(), _prevButton.Get()}) {
        // With one entry or none there is nowhere to browse to.
        if (browse)
            browse->SetInteractable(list.size() > 1);
    }
    const engine::Color highlight = _currentPage == Page::Preview ? previewColor : wardrobeColor;
    for (const Selected each : {Selected::Head, Selected::Body, Selected::Leg, Selected::Set}) {
        engine::ui::Button* button = GetEquipmentButton(each);
        auto* face = button ? button->gameObject().GetComponent<engine::ui::Image>() : nullptr;
        if (face)
            face->SetColor(each == type ? highlight : engine::Color::White());
    }
    const int stored = Page().GetSelectedTypeID(type);
    // Stores the default as well, so that Browse, which reads the stored id directly, has a place
    // to start from.
    Page().SetSelectedType(type, stored != 0 ? stored : DefaultIdOf(type));
    ShowSelected();
}

std::vector<const EquipmentData*> UIStats::SelectedPieces() const {
    std::vector<const EquipmentData*> pieces;
    if (SelectedType() == Selected::Set) {
        // The set dictionary is built from the whole catalogue, so the wardrobe also gets the
        // pieces the player lacks. ShowSelected counts them to decide how the set is drawn.
        const auto found = _setDictionary.find(SelectedID());
        if (found != _setDictionary.end()) {
            for (const EquipmentID id : found->second) {
                if (const EquipmentData* item = Item(id))
                    pieces.push_back(item);
            }
        }
    } else if (const EquipmentData* item = Item(static_cast<EquipmentID>(SelectedID()))) {
        pieces.push_back(item);
    }
    return pieces;
}

void UIStats::ShowSelected() {
    UIStatEquipmentLayoutView* view = _equipmentView.Get();
    if (!view)
        return;
    const std::vector<const EquipmentData*> pieces = SelectedPieces();
    bool anyOwned = false;
    // Starts as false for an empty selection; otherwise a selection without pieces would count as
    // fully owned and hide the unlock button.
    bool allOwned = !pieces.empty();
    for (const EquipmentData* piece : pieces) {
        anyOwned |= IsOwned(piece->EquipmentID);
        allOwned &= IsOwned(piece->EquipmentID);
    }
    view->Show(pieces, pieces.empty() ? -1 : pieces.front()->NameID, anyOwned, allOwned,
               SelectedType() == Selected::Set);
    RefreshTapToEquipText();
}

// Counts pieces owned, worn and tried, then picks the line; -1 clears it. In the wardrobe, a set
// of three with two owned and both worn gets the worn text, with one of them worn the other text,
// and with none owned no text. A single item that is not owned still gets the not-worn text.
void UIStats::RefreshTapToEquipText() {
    UIStatEquipmentLayoutView* view = _equipmentView.Get();
    if (!view)
        return;
    const std::vector<const EquipmentData*> pieces = SelectedPieces();
    int owned = 0, worn = 0, tried = 0;
    for (const EquipmentData* piece : pieces) {
        owned += IsOwned(piece->EquipmentID) ? 1 : 0;
        // A piece counts as worn only if it is also owned, so worn cannot exceed owned and the
        // comparison below holds for partly owned sets.
        worn += IsOwned(piece->EquipmentID) && IsEquipped(piece->EquipmentID) ? 1 : 0;
        tried += IsPreviewing(piece->EquipmentID) ? 1 : 0;
    }
    const int count = static_cast<int>(pieces.size());
    int text = -1;
    if (_currentPage == Page::Preview) {
        // For a set of three, three tried gives the tried text, one or two the not-tried text, and
        // none clears the line. A single item not yet tried keeps the not-tried text.
        if (count > 0)
            text = tried == count
                       ? kPreviewTriedTextId
                       : (SelectedType() == Selected::Set && tried == 0 ? -1 : kPreviewNotTriedTextId);
    } else if (owned > 0 || SelectedType() != Selected::Set) {
        text = owned > 0 && worn == owned ? kWardrobeWornTextId : kWardrobeNotWornTextId;
    }
    view->SetTapToEquipText(text);
}

void UIStats::Browse(int step) {
    const std::vector<int>& list = ListOf(SelectedType());
    if (list.empty())
        return;
    const auto at = std::find(list.begin(), list.end(), Page().GetSelectedTypeID(SelectedType()));
    int position = at == list.end() ? -1 : static_cast<int>(at - list.begin());
    const int size = static_cast<int>(list.size());
    // The stored id may be absent from the list, such as a default set of which no piece is owned.
    // Next then starts at the first entry and previous at the last.
    if (position < 0)
        position = step > 0 ? 0 : size - 1;
    else
        position = ((position + step) % size + size) % size;
    Page().SetSelectedType(SelectedType(), list[static_cast<std::size_t>(position)]);
    ShowSelected();
}

void UIStats::OnClickNextButton() {
    if (AudioController* audio = RequireInstance<AudioController>("the stats panel's browse sound"))
        audio->PlayNextPrevButtonSFX();
    Browse(1);
}

void UIStats::OnClickPrevButton() {
    if (AudioController* audio = RequireInstance<AudioController>("the stats panel's browse sound"))
        audio->PlayNextPrevButtonSFX();
    Browse(-1);
}

void UIStats::ShowEquipment(EquipmentID id) {
    const EquipmentData* item = Item(id);
    if (!item)
        return;
    const auto type = static_cast<Selected>(static_cast<int>(item->EquipmentType));
    if (type != Selected::Head && type != Selected::Body && type != Selected::Leg) {
        // No selector lists this slot (hands): showing the piece would show nothing, so it is
        // worn at once, as the "equip now" that brought it here says.
        if (IsOwned(id) && !IsEquipped(id)) {
            EquipEquipment(id);
            PlayEquipSound();
            DressFigure();
            RefreshBuffSummary();
            UpdatePlayerStatsDisplay();
        }
        return;
    }
    // A piece gained while the panel is open gets into the owned lists here, so that Browse can
    // find its position.
    BuildSortedInventory();
    // The id is stored first because OnClickSelectEquipmentType keeps a stored id and falls back
    // to the default only when it finds 0.
    Page().SetSelectedType(type, static_cast<int>(id));
    OnClickSelectEquipmentType(type);
}

void UIStats::OnClickFullSetButton() {
    if (SelectedType() == Selected::Set)
        return;
    const EquipmentData* item = Item(static_cast<EquipmentID>(SelectedID()));
    // An item outside any set leaves the selection as it is.
    if (!item || item->Set == 0)
        return;
    // The item's own id stays stored under its type, so its selector leads back to it.
    Page().SetSelectedType(Selected::Set, item->Set);
    OnClickSelectEquipmentType(Selected::Set);
}

void UIStats::PreviewEquipment(EquipmentID id) {
    const EquipmentData* item = Item(id);
    if (!item)
        return;
    // Writes to the trial loadout alone and does not ask whether the piece is owned. A new piece
    // replaces the one tried in the same slot.
    if (EquipmentID* slot = Equipping::SlotOf(_previewData, item->EquipmentType))
        *slot = id;
    if (_currentPage == Page::Preview)
        DressFigure();
}

bool UIStats::IsPreviewing(EquipmentID id) const {
    const EquipmentData* item = Item(id);
    return item && Equipping::InSlot(_previewData, item->EquipmentType) == id &&
           item->EquipmentType != Equipment::None;
}

void UIStats::OnClickEquipButton() {
    // Pieces that need no change are skipped, and this flag makes the sound and the redraw happen
    // once for a whole set instead of once per piece.
    bool changed = false;
    for (const EquipmentData* piece : SelectedPieces()) {
        const EquipmentID id = piece->EquipmentID;
        if (_currentPage == Page::Preview) {
            if (!IsPreviewing(id)) {
                PreviewEquipment(id);
                changed = true;
            }
        } else if (IsOwned(id) && !IsEquipped(id)) {
            EquipEquipment(id);
            changed = true;
        }
    }
    if (changed) {
        PlayEquipSound();
        DressFigure();
        UpdatePlayerStatsDisplay();
    }
    // Reads the state left by the loop, so it has to come after it.
    RefreshTapToEquipText();
    RefreshBuffSummary();
}

void UIStats::OnClickGetButton() {
    const std::vector<const EquipmentData*> pieces = SelectedPieces();
    if (pieces.empty())
        return;
    ShopItemType item = ShopItemType::None;
    // The first piece decides for a whole set: if it is tier 2, the shop scrolls to the tier 2
    // loot box. Outside tiers 1 to 3 only the item ID1 has a place in the shop.
    switch (pieces.front()->Tier) {
        case 3:
            item = ShopItemType::LootBoxTier3;
            break;
        case 2:
            item = ShopItemType::LootBoxTier2;
            break;
        case 1:
            item = ShopItemType::LootBoxTier1;
            break;
        default:
            if (pieces.front()->EquipmentID == EquipmentID::ID1)
                item = ShopItemType::SpeedyBoots;
            break;
    }
    // Checked before Hide, so the panel stays open when there is no shop item to go to.
    if (item == ShopItemType::None)
        return;
    Hide(false);
    if (UIPremiumShop* shop = UIPremiumShop::Find())
        shop->ScrollToShopItem(item);
}

void UIStats::UpdatePlayerStatsDisplay() {
    for (const engine::Ref<UIStatItem>& row : _statRows) {
        // Inactive rows are passed over. For the others only the number is rewritten; name and tap
        // stay as InitializeUpgrade left them.
        if (UIStatItem* item = row.Get(); item && item->gameObject().ActiveInHierarchy())
            item->SetStatValueText();
    }
}

void UIStats::RefreshBuffSummary() {
    const AssetController* assets = AssetController::Instance();
    std::string text;
    // Follows the page in the same way as DressFigure, so the text describes the loadout the
    // figure wears. Without a loadout or assets the summary is written empty.
    const PlayerEquipSaveData* loadout = _currentPage == Page::Preview ? &_previewData : SavedLoadout();
    if (assets && loadout) {
        for (const EquipmentID id : loadout->GetAllEquipmentID()) {
            const EquipmentData* item = Item(id);
            if (!item)
                continue;
            for (const BuffTypes::BuffType buff : item->BuffList) {
                // The wardrobe leaves this buff out of the walk over the items and adds it once at
                // the end if the player has it active. It therefore shows even when no worn item
                // carries it. The preview goes by the items alone.
                if (_currentPage == Page::Wardrobe && buff == BuffTypes::BuffType::SpeedyBoots)
                    continue;
                text += assets->HoplinGameDataAsset.GetBuffDescText(buff, true) + "<br>";
            }
        }
        const PlayerController* player = PlayerController::Instance();
        if (_currentPage == Page::Wardrobe && player &&
            player->BuffIsActive(BuffTypes::BuffType::SpeedyBoots))
            text += assets->HoplinGameDataAsset.GetBuffDescText(BuffTypes::BuffType::SpeedyBoots, false);
    }
    // Keeps the summary in a member as well as writing it to the text object.
    buffSummary_ = text;
    UIPanelText::Write(_previewStatText.Get(), text);
}
