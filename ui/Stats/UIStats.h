/*
 * Holds the state of a two-page screen in one panel object. Browsing state is kept per page in
 * _pageData, with _currentPage naming the page in view, so each page can have a selection of its
 * own. The outfit being previewed sits in _previewData, a value inside the panel and so an object
 * of its own. The widgets and colours go through Fields; the page state, the sorted lists and the
 * set dictionary are runtime state that Fields leaves out.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/Equipment/data/EquipmentData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectReference.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "player/data/PlayerEquipSaveData.h"
#include "ui/Stats/UIStatEquipmentLayoutView.h"
#include "ui/Stats/UIStatFigureView.h"
#include "ui/Stats/UIStatItem.h"
#include "ui/UIPanel.h"

// The stats and wardrobe screen. The Wardrobe page browses the owned items of one selector (head,
// body, leg or a whole set) and wears them for real; the Preview page browses the whole
// catalogue and only dresses the figure. The stat rows show the character's values; a tap on
// one opens its breakdown.
class UIStats : public UIPanel, public EquipmentTypes {
    HOPLIN_COMPONENT(UIStats)
public:
    enum class UIStatPage : int { Wardrobe = 0, Preview = 1 };
    // The names are listed a second time here, so a new page goes into both lists.
    HOPLIN_NESTED_ENUM(UIStatPage, Wardrobe, Preview)
    enum class EquipmentSelectedType : int { None = 0, Head = 1, Body = 2, Leg = 3, Set = 4 };
    HOPLIN_NESTED_ENUM(EquipmentSelectedType, None, Head, Body, Leg, Set)
    using Equipment = EquipmentSlotTypes::Equipment;

    // The selection of one page: the selector shown and the id last shown for each selector
    // (a set number for Set).
    struct UIStatCurrentPageData {
        // A fresh record starts on Head, so None is not the selection a page begins with.
        EquipmentSelectedType SelectedEquipmentType = EquipmentSelectedType::Head;
        // Starts empty. GetSelectedTypeID is const and cannot insert through operator[], so a
        // selector that has had no id set needs an answer of its own there.
        std::map<EquipmentSelectedType, int> EquipmentPageDictionary;
        int GetSelectedTypeID(EquipmentSelectedType type) const;
        void SetSelectedType(EquipmentSelectedType type, int id);
    };

    // The base class's fields are visited first, then this class's, each under a string name. That
    // string is separate from the member's name, so renaming a member alone leaves the field's
    // name as it was.
    template <class V>
    void Fields(V& v) {
        UIPanel::Fields(v);
        v("_headButton", _headButton);
        v("_bodyButton", _bodyButton);
        v("_legButton", _legButton);
        v("_setButton", _setButton);
        v("_nextButton", _nextButton);
        v("_prevButton", _prevButton);
        v("_equipButton", _equipButton);
        v("_getButton", _getButton);
        v("_fullSetButton", _fullSetButton);
        v("_wardrobeButton", _wardrobeButton);
        v("_previewButton", _previewButton);
        v("_equipmentView", _equipmentView);
        v("_previewFigure", _previewFigure);
        v("_previewInfoObject", _previewInfoObject);
        v("_previewStatText", _previewStatText);
        v("_statRows", _statRows);
        v("wardrobeColor", wardrobeColor);
        v("previewColor", previewColor);
    }

    UITypes::UIType PanelType() const override { return UITypes::UIType::Stats; }
    void Start() override;
    // The form inherited from the panel interface asks for a page reset; a caller that wants to
    // pass false for resetPage has to use the two-argument form.
    void Display(bool displayUIBackground) override { Display(displayUIBackground, true); }
    void Display(bool displayUIBackground, bool resetPage);

    static UIStats* Find();

    // The equipping operations.
    bool IsOwned(EquipmentID id) const;
    bool IsEquipped(EquipmentID id) const;
    EquipmentID GetCurrentEquipment(Equipment slot) const;
    void EquipEquipment(EquipmentID id);
    void UnEquipEquipment(EquipmentID id);
    void UnEquipAllEquipment();
    void AddAndEquip(EquipmentID id);
    void CheckDefaultItem();

    // The screen.
    void ShowEquipment(EquipmentID id);
    void SwitchUIStatPage(UIStatPage page);
    void OnClickSelectEquipmentType(EquipmentSelectedType type);
    void OnClickNextButton();
    void OnClickPrevButton();
    void OnClickFullSetButton();
    void OnClickEquipButton();
    void OnClickGetButton();
    void PreviewEquipment(EquipmentID id);
    bool IsPreviewing(EquipmentID id) const;
    void UpdatePlayerStatsDisplay();
    void SetupPreviewCharacter();
    engine::ui::Button* GetEquipmentButton(EquipmentSelectedType type) const;

    UIStatPage CurrentPage() const { return _currentPage; }
    EquipmentSelectedType SelectedType() const;
    // The id (or set number) the current page shows.
    int SelectedID() const;
    const PlayerEquipSaveData& PreviewData() const { return _previewData; }
    const std::string& BuffSummary() const { return buffSummary_; }
    // Hands out a raw pointer taken from an engine reference, so check it for null before use.
    const UIStatFigureView* Figure() const { return _previewFigure.Get(); }
    // The result is a reference, so a selector without a list needs a vector that outlives the
    // call; a local empty one would dangle.
    const std::vector<int>& ListOf(EquipmentSelectedType type) const;
    const std::map<int, std::vector<EquipmentID>>& SetDictionary() const { return _setDictionary; }

private:
    void BuildSortedEquipment();
    void BuildSortedInventory();
    void LoadPageUI();
    void RefreshPageButtons();
    void RefreshBuffSummary();
    void ShowSelected();
    // The step is signed, so one method can move through a list in both directions.
    void Browse(int step);
    void DressFigure();
    void RefreshTapToEquipText();
    // Returns a list because a set number stands for several pieces, while a head, body or leg id
    // names one.
    std::vector<const EquipmentData*> SelectedPieces() const;
    UIStatCurrentPageData& Page();
    // Const accessors such as SelectedID() can reach only this overload, which cannot create a
    // missing page entry through operator[].
    const UIStatCurrentPageData& Page() const;

    engine::Ref<engine::ui::Button> _headButton;
    engine::Ref<engine::ui::Button> _bodyButton;
    engine::Ref<engine::ui::Button> _legButton;
    engine::Ref<engine::ui::Button> _setButton;
    engine::Ref<engine::ui::Button> _nextButton;
    engine::Ref<engine::ui::Button> _prevButton;
    engine::Ref<engine::ui::Button> _equipButton;
    engine::Ref<engine::ui::Button> _getButton;
    engine::Ref<engine::ui::Button> _fullSetButton;
    engine::Ref<engine::ui::Button> _wardrobeButton;
    engine::Ref<engine::ui::Button> _previewButton;
    engine::Ref<UIStatEquipmentLayoutView> _equipmentView;
    engine::Ref<UIStatFigureView> _previewFigure;
    engine::Ref<engine::GameObject> _previewInfoObject;
    engine::Ref<engine::ui::Text> _previewStatText;
    std::vector<engine::Ref<UIStatItem>> _statRows;
    engine::Color wardrobeColor = engine::Color(0.4f, 0.8f, 0.4f, 1.0f);
    engine::Color previewColor = engine::Color(0.4f, 0.6f, 1.0f, 1.0f);

    UIStatPage _currentPage = UIStatPage::Wardrobe;
    std::map<UIStatPage, UIStatCurrentPageData> _pageData;
    PlayerEquipSaveData _previewData;
    // Plain int rather than EquipmentID, since under Set the numbers are set numbers. This map and
    // the next have the same shape, so ListOf can return a list from either one.
    std::map<EquipmentSelectedType, std::vector<int>> _sortedEquipmentDict;
    std::map<EquipmentSelectedType, std::vector<int>> _sortedInventoryDict;
    // Set number -> its pieces by slot, the higher tier first within a slot.
    std::map<int, std::vector<EquipmentID>> _setDictionary;
    std::string buffSummary_;
};
