/*
 * Keeps a chosen index into a list of options, mirrors it in the caption and placeholder, and
 * builds a temporary list of rows to pick from. A click leads through Show to BuildList, which
 * adds one button per option; a row's click goes to SetValue and then Hide. The list and its
 * blocker hang under the root canvas, not under the dropdown, so Hide has to destroy them
 * explicitly. Index changes pass through Clamped, which keeps them between -1 and the last option.
 */
#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MethodTable.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollRect.h"

namespace engine::ui {

HOPLIN_REGISTER_COMPONENT(Dropdown);
HOPLIN_METHODS(Dropdown) {
    m.Add("SetValue", &Dropdown::SetValue);
    m.Add("Show", &Dropdown::Show);
    m.Add("Hide", &Dropdown::Hide);
}

namespace {
// Over every other canvas, as an open list must be.
constexpr int kListSortingOrder = 30000;

RectTransform& MakeRect(const char* name, Transform& parent) {
    return *GameObject::Create(name, &parent)->AddComponent<RectTransform>();
}
}  // namespace

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    // The value may have been filled in through Fields, which does not clamp it. No change event
    // is raised for this correction.
    value_ = Clamped(value_);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list and blocker are not children of this object, so they would stay on screen if the
    // dropdown were disabled without closing them.
    Hide();
    Selectable::OnDisable();
}

int Dropdown::Clamped(int value) const {
    // With three options the range is -1 to 2; with none both bounds are -1, so the result is -1.
    return std::clamp(value, -1, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
    const int clamped = Clamped(value);
    if (clamped == value_) {
        // Choosing the same value again raises no event, but still redraws the caption in case the
        // option's text or sprite differs from what is shown.
        RefreshShownValue();
        return;
    }
    value_ = clamped;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamped(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const bool none = value_ < 0 || value_ >= static_cast<int>(options_.size());
    if (Text* caption = captionText_.Get())
        caption->SetText(none ? std::string{} : options_[static_cast<size_t>(value_)].text);
    if (Image* image = captionImage_.Get()) {
        const std::string sprite = none ? std::string{} : options_[static_cast<size_t>(value_)].image;
        image->SetSprite(sprite);
        // An image without a sprite is switched off rather than left as an empty graphic.
        image->SetEnabled(!sprite.empty());
    }
    if (Graphic* placeholder = placeholder_.Get())
        placeholder->gameObject().SetActive(none);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        options_.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // The list is empty here, so this gives -1 without raising onValueChanged. Options added later
    // leave it at -1 until a value is set.
    value_ = Clamped(value_);
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& /*data*/) {
    if (IsActiveAndEnabled() && IsInteractable())
        Show();
}

void Dropdown::Show() {
    // A second list would overwrite the references to the first, and Hide could then no longer
    // destroy it.
    if (IsExpanded() || !IsActiveAndEnabled())
        return;
    Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    if (!canvas)
        return;
    Transform& root = canvas->RootCanvas().transform();

    RectTransform& blocker = MakeRect("Blocker", root);
    blocker.SetAnchorPreset(AnchorPreset::StretchAll, true, true);
    auto* blockerCanvas = blocker.gameObject().AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    // One below the list's order, so the blocker covers the other canvases while the rows above it
    // still receive clicks.
    blockerCanvas->SetSortingOrder(kListSortingOrder - 1);
    blocker.gameObject().AddComponent<Image>()->SetColor(Color::Clear());
    blocker.gameObject().AddComponent<Button>()->onClick.AddListener([this] { Hide(); });
    blocker_ = &blocker.gameObject();
    list_ = BuildList(root);
}

GameObject* Dropdown::BuildList(Transform& canvasRoot) {
    RectTransform& list = MakeRect("Dropdown List", canvasRoot);
    auto* listCanvas = list.gameObject().AddComponent<Canvas>();
    listCanvas->SetOverrideSorting(true);
    listCanvas->SetSortingOrder(kListSortingOrder);
    list.gameObject().AddComponent<Image>()->SetColor(listColor_);

    // Just below the dropdown, as wide as it, and no lower than the canvas's bottom edge.
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    const auto corners = own ? own->WorldCorners() : std::array<Vector3, 4>{};
    list.SetAnchorPreset(AnchorPreset::BottomLeft);
    // With the pivot at the top-left corner, the size extends right and down from the position set
    // below.
    list.SetPivotKeepAnchoredPosition({0.0f, 1.0f});
    const float fullHeight = itemHeight_ * static_cast<float>(options_.size());
    // Corners 0 and 3 are the dropdown's bottom-left and bottom-right. Converting them to the root
    // canvas's space gives the list's position and width in the units its rect uses.
    const Vector3 localTop = canvasRoot.InverseTransformPoint(corners[0]);
    const Vector3 localRight = canvasRoot.InverseTransformPoint(corners[3]);
    const RectTransform* rootRect = canvasRoot.gameObject().GetComponent<RectTransform>();
    const float room = rootRect ? localTop.y - rootRect->Rect().y : fullHeight;
    // With rows of 60, five options need 300 units. If the room is 200, three whole rows fit, so
    // the list is 180 high and scrolls. When not even one row fits, it keeps its full height and
    // does not scroll.
    const float rowsThatFit = std::floor(room / itemHeight_);
    const bool scrolls = fullHeight > room && rowsThatFit >= 1.0f;
    const float height = scrolls ? rowsThatFit * itemHeight_ : fullHeight;
    list.SetSizeDelta({localRight.x - localTop.x, height});
    list.transform().SetLocalPosition({localTop.x, localTop.y, 0.0f});

    RectTransform& content = scrolls ? BuildScrollingContent(list, height, fullHeight) : list;
    // Rows are added to this object in option order and nothing else is, which lets ListItem use
    // an option's index as a child index.
    listContent_ = &content.gameObject();
    auto* group = content.gameObject().AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;
    for (size_t i = 0; i < options_.size(); ++i)
        AddItem(content, i);
    return &list.gameObject();
}

RectTransform& Dropdown::BuildScrollingContent(RectTransform& list, float visibleHeight, float fullHeight) {
    // Rows beyond the shortened list are clipped by this mask.
    list.gameObject().AddComponent<RectMask2D>();
    auto* scroll = list.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = MakeRect("Content", list.transform());
    // Anchored to the view's top edge and stretched across it, with a top pivot, so an anchored y
    // of 0 shows the first row and a larger y moves the content up.
    content.SetAnchorMin({0.0f, 1.0f});
    content.SetAnchorMax({1.0f, 1.0f});
    content.SetPivot({0.5f, 1.0f});
    content.SetSizeDelta({0.0f, fullHeight});
    // The chosen row in the middle of the view where the ends allow it.
    const float chosenTop = itemHeight_ * static_cast<float>(std::max(value_, 0));
    // With rows of 60, a view of 180 and content of 300, option 2 starts at 120 and gives 60,
    // which centres it. Option 0 gives -60, clamped to 0, and option 4 gives 180, clamped to 120,
    // so no gap opens at either end.
    const float offset =
        std::clamp(chosenTop - (visibleHeight - itemHeight_) / 2.0f, 0.0f, fullHeight - visibleHeight);
    content.SetAnchoredPosition({0.0f, offset});
    scroll->SetContent(&content);
    scroll->SetViewport(&list);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    return content;
}

void Dropdown::AddItem(RectTransform& parent, size_t index) {
    RectTransform& item = MakeRect("Item", parent.transform());
    item.gameObject().AddComponent<LayoutElement>()->preferredHeight = itemHeight_;
    auto* background = item.gameObject().AddComponent<Image>();
    const int option = static_cast<int>(index);
    background->SetColor(option == value_ ? Color::FromBytes(70, 90, 140) : listColor_);
    item.gameObject().AddComponent<Button>()->onClick.AddListener([this, option] {
        // The value is set first, so onValueChanged listeners run while the list is still open.
        SetValue(option);
        Hide();
    });
    RectTransform& label = MakeRect("Label", item.transform());
    label.SetAnchorPreset(AnchorPreset::StretchAll, true, true);
    // On stretched anchors the size is relative to the row, so the label is 20 units narrower than
    // it.
    label.SetSizeDelta({-20.0f, 0.0f});
    auto* text = label.gameObject().AddComponent<Text>();
    text->SetText(options_[index].text);
    text->SetFontSize(itemFontSize_);
    text->SetColor(itemTextColor_);
    text->SetAlignment(TextAnchor::MiddleLeft);
    // Clicks on the letters go to the row's background and its button instead of stopping at the
    // label.
    text->SetRaycastTarget(false);
    if (Text* caption = captionText_.Get())
        text->SetFont(caption->Font());
}

GameObject* Dropdown::ListItem(int index) const {
    const GameObject* content = listContent_.Get();
    if (!content || index < 0 || index >= content->transform().ChildCount())
        return nullptr;
    return &content->transform().GetChild(index)->gameObject();
}

void Dropdown::Hide() {
    // The references are cleared even when there is no world to destroy the objects in, so
    // IsExpanded turns false in either case.
    if (World* world = World::TryGet()) {
        if (GameObject* list = list_.Get())
            world->Destroy(list);
        if (GameObject* blocker = blocker_.Get())
            world->Destroy(blocker);
    }
    list_.Reset();
    listContent_.Reset();
    blocker_.Reset();
}

}  // namespace engine::ui
