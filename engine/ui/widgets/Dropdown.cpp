#include "engine/ui/widgets/Dropdown.h"

#include <algorithm>

#include "engine/core/MethodTable.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"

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
    value_ = Clamped(value_);
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

int Dropdown::Clamped(int value) const {
    return std::clamp(value, -1, static_cast<int>(options_.size()) - 1);
}

void Dropdown::SetValue(int value) {
    const int clamped = Clamped(value);
    if (clamped == value_) {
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
    value_ = Clamped(value_);
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& /*data*/) {
    if (IsActiveAndEnabled() && IsInteractable())
        Show();
}

void Dropdown::Show() {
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
    auto* group = list.gameObject().AddComponent<VerticalLayoutGroup>();
    group->childForceExpandHeight = false;

    // Just below the dropdown, as wide as it.
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    const auto corners = own ? own->WorldCorners() : std::array<Vector3, 4>{};
    list.SetAnchorPreset(AnchorPreset::BottomLeft);
    list.SetPivotKeepAnchoredPosition({0.0f, 1.0f});
    const float height = itemHeight_ * static_cast<float>(options_.size());
    const Vector3 localTop = canvasRoot.InverseTransformPoint(corners[0]);
    const Vector3 localRight = canvasRoot.InverseTransformPoint(corners[3]);
    list.SetSizeDelta({localRight.x - localTop.x, height});
    list.transform().SetLocalPosition({localTop.x, localTop.y, 0.0f});

    for (size_t i = 0; i < options_.size(); ++i) {
        RectTransform& item = MakeRect("Item", list.transform());
        item.gameObject().AddComponent<LayoutElement>()->preferredHeight = itemHeight_;
        auto* background = item.gameObject().AddComponent<Image>();
        background->SetColor(static_cast<int>(i) == value_ ? Color::FromBytes(70, 90, 140) : listColor_);
        const int index = static_cast<int>(i);
        item.gameObject().AddComponent<Button>()->onClick.AddListener([this, index] {
            SetValue(index);
            Hide();
        });
        RectTransform& label = MakeRect("Label", item.transform());
        label.SetAnchorPreset(AnchorPreset::StretchAll, true, true);
        label.SetSizeDelta({-20.0f, 0.0f});
        auto* text = label.gameObject().AddComponent<Text>();
        text->SetText(options_[i].text);
        text->SetFontSize(itemFontSize_);
        text->SetColor(itemTextColor_);
        text->SetAlignment(TextAnchor::MiddleLeft);
        text->SetRaycastTarget(false);
        if (Text* caption = captionText_.Get())
            text->SetFont(caption->Font());
    }
    return &list.gameObject();
}

void Dropdown::Hide() {
    if (World* world = World::TryGet()) {
        if (GameObject* list = list_.Get())
            world->Destroy(list);
        if (GameObject* blocker = blocker_.Get())
            world->Destroy(blocker);
    }
    list_.Reset();
    blocker_.Reset();
}

}  // namespace engine::ui
