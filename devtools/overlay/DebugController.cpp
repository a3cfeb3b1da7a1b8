/*
 * Builds the overlay's six panels in code and moves views between them. Awake decides whether the
 * overlay may exist, stretches the root element over its parent and creates the panels hidden.
 * From then on SetAnchorPosition drives everything: it shows the target panel, puts the view under
 * it and hides the panels that hold nothing. The panels_ array is the shared state, indexed by the
 * anchor's number, and its references stay empty when Awake stops early.
 */
#include "devtools/overlay/DebugController.h"

#include "devtools/DeveloperMode.h"
#include "devtools/logging/Debug.h"
#include "devtools/overlay/DeveloperStatusFields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

#include <vector>

HOPLIN_REGISTER_COMPONENT(DebugController);

namespace {

using engine::ui::RectTransform;

struct PanelPlace {
    const char* name;
    engine::Vector2 anchor;  // also the pivot: the panel grows away from its corner or edge
};

// The order must follow the AnchorType values, because the anchor's number is the index:
// BottomLeft is 3 and takes the fourth entry.
constexpr std::array<PanelPlace, DebugController::kPanelCount> kPanelPlaces = {{
    {"Top Left", {0.0f, 1.0f}},
    {"Top Center", {0.5f, 1.0f}},
    {"Top Right", {1.0f, 1.0f}},
    {"Bottom Left", {0.0f, 0.0f}},
    {"Bottom Center", {0.5f, 0.0f}},
    {"Bottom Right", {1.0f, 0.0f}},
}};

constexpr float kPanelPadding = 2.0f;
constexpr float kPanelSpacing = 1.0f;

// The label reads towards the inside of the screen from its panel.
engine::ui::TextAnchor LabelAlignmentFor(DebugController::AnchorType anchor) {
    switch (anchor) {
        case DebugController::AnchorType::TopLeft:
        case DebugController::AnchorType::BottomLeft:
        case DebugController::AnchorType::BottomCenter:
            return engine::ui::TextAnchor::UpperLeft;
        case DebugController::AnchorType::TopCenter:
        case DebugController::AnchorType::TopRight:
        case DebugController::AnchorType::BottomRight:
            return engine::ui::TextAnchor::UpperRight;
    }
    return engine::ui::TextAnchor::UpperLeft;
}

}  // namespace

void DebugController::Awake() {
    // Comes before the developer check, so it also runs when the overlay then removes itself.
    RegisterDeveloperStatusFields();
    if (!DeveloperMode::IsOn()) {
        // A player's game has no overlay at all, not even a hidden one.
        engine::World::Get().Destroy(&gameObject());
        return;
    }
    // A refused claim ends the set-up here, before any panel is made.
    if (!ClaimInstance())
        return;
    std::vector<engine::ui::Canvas*> canvases;
    gameObject().GetComponentsInChildren<engine::ui::Canvas>(canvases, true);
    if (!canvases.empty())
        _debugCanvas = canvases.front();
    else
        Debug::LogWarning("Developer overlay: no canvas under the overlay object; nothing is drawn");
    // Without a root panels_ stays unfilled. The later methods test each reference, so a view
    // handed over then stays under its present parent.
    if (!_debugGO) {
        Debug::LogWarning("Developer overlay: no root element; the views have nowhere to go");
        return;
    }
    StretchRoot();
    CreatePanels();
    // Every panel starts hidden, since none holds a view yet. The background setting is read only
    // here; changing _displayBackgrounds later has no effect on panels already made.
    for (PanelParts& panel : panels_) {
        if (!_displayBackgrounds && panel.background)
            panel.background->SetEnabled(false);
        panel.object->SetActive(false);
    }
}

void DebugController::StretchRoot() {
    RectTransform* root = _debugGO->GetComponent<RectTransform>();
    if (!root)
        root = _debugGO->AddComponent<RectTransform>();
    // Anchors on opposite corners with a zero size delta give the root its parent's size, whatever
    // the resolution.
    root->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    root->SetPivot({0.5f, 0.5f});
    root->SetAnchoredPosition({0.0f, 0.0f});
    root->SetSizeDelta({0.0f, 0.0f});
    _debugGO->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void DebugController::CreatePanels() {
    const engine::Color backgroundColor{0.0f, 0.0f, 0.0f, _backgroundAlpha};
    for (int i = 0; i < kPanelCount; ++i) {
        const PanelPlace& place = kPanelPlaces[static_cast<std::size_t>(i)];
        engine::GameObject* object = engine::GameObject::Create(place.name, &_debugGO->transform());
        auto* rect = object->AddComponent<RectTransform>();
        // Both anchors share one point, so the panel does not stretch with the root; its size
        // comes from the fitter below.
        rect->SetAnchors(place.anchor, place.anchor);
        rect->SetPivot(place.anchor);
        rect->SetAnchoredPosition({0.0f, 0.0f});
        auto* layout = object->AddComponent<engine::ui::VerticalLayoutGroup>();
        layout->padding = {kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding};
        layout->spacing = kPanelSpacing;
        layout->childAlignment = engine::ui::TextAnchor::UpperLeft;
        layout->childControlWidth = layout->childControlHeight = true;
        layout->childForceExpandWidth = layout->childForceExpandHeight = true;
        // The fitter takes the preferred size the layout group works out from its children, so a
        // panel follows its views as their text grows or shrinks.
        auto* fitter = object->AddComponent<engine::ui::ContentSizeFitter>();
        fitter->horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        fitter->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
        auto* background = object->AddComponent<engine::ui::Image>();
        background->SetColor(backgroundColor);
        // The background must not catch touches, or it would block the game beneath it.
        background->SetRaycastTarget(false);
        panels_[static_cast<std::size_t>(i)] = {object, rect, background};
    }
}

// An enum can hold a number outside its names, for example 6 cast from an int. The methods that
// take an anchor check it here before using it as an index into panels_.
bool DebugController::IsAnchor(AnchorType anchor) {
    const int index = static_cast<int>(anchor);
    return index >= 0 && index < kPanelCount;
}

void DebugController::SetAnchorPosition(AnchorType anchor, RectTransform& view) {
    if (IsAnchor(anchor)) {
        PanelParts& panel = panels_[static_cast<std::size_t>(anchor)];
        if (panel.object) {
            panel.object->SetActive(true);
            view.transform().SetParent(&panel.object->transform(), false);
        }
    }
    // Must follow the move, because only then has the view left its old panel. Moving the only
    // view from TopLeft to TopRight leaves TopLeft without children, and this call hides it.
    HideEmptyPanels();
}

void DebugController::SetAnchorPosition(AnchorType anchor, RectTransform& view, engine::ui::Text& label) {
    // An anchor outside the six leaves the label's alignment as it was.
    if (IsAnchor(anchor))
        label.SetAlignment(LabelAlignmentFor(anchor));
    SetAnchorPosition(anchor, view);
}

void DebugController::HideEmptyPanels() {
    for (PanelParts& panel : panels_) {
        if (panel.object && panel.object->transform().ChildCount() == 0)
            panel.object->SetActive(false);
    }
}

RectTransform* DebugController::Panel(AnchorType anchor) const {
    // The result is also null while the panels have not been created.
    return IsAnchor(anchor) ? panels_[static_cast<std::size_t>(anchor)].layout.Get() : nullptr;
}

bool DebugController::PanelShown(AnchorType anchor) const {
    if (!IsAnchor(anchor))
        return false;
    const engine::GameObject* object = panels_[static_cast<std::size_t>(anchor)].object.Get();
    return object && object->ActiveSelf();
}

int DebugController::ShownPanelCount() const {
    int shown = 0;
    for (int i = 0; i < kPanelCount; ++i)
        shown += PanelShown(static_cast<AnchorType>(i)) ? 1 : 0;
    return shown;
}

bool DebugController::BackgroundShown(AnchorType anchor) const {
    if (!IsAnchor(anchor))
        return false;
    // Reads the image's own switch and not the panel's, so a hidden panel can still report its
    // background as shown.
    const engine::ui::Image* background = panels_[static_cast<std::size_t>(anchor)].background.Get();
    return background && background->Enabled();
}
