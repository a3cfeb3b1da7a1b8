/*
 * Keeps one background object and moves it between panels instead of making one for each. Make
 * creates it and wires its tap, MoveBehind reparents it, and DisableTap switches off its button.
 * The object is held through references that are checked on each use, so the later calls do
 * nothing if Make found no template.
 */
#include "ui/Controller/DimBackground.h"

#include <utility>

#include "devtools/logging/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "ui/Controller/PanelSlots.h"
#include "ui/Controller/UIStackState.h"

namespace {

constexpr const char* kBackgroundName = "UI Background";
constexpr const char* kNoBackgroundOwner = "The UI background previous UI is not implemented yet...";

}  // namespace

void DimBackground::Make(const engine::PrefabRef& backgroundTemplate, engine::Transform& parent,
                         std::function<void()> onTap) {
    engine::GameObject* background =
        backgroundTemplate.name.empty() ? nullptr : engine::Instantiate(backgroundTemplate, &parent);
    if (!background) {
        Debug::LogWarning("[UI] No dim background template; panels open without one");
        return;
    }
    background->SetName(kBackgroundName);
    // First among its siblings, so that the interface elements after it are drawn over it.
    background->transform().SetAsFirstSibling();
    gameObject_ = background;
    rectTransform_ = background->GetComponent<engine::ui::RectTransform>();
    if (engine::ui::Button* button = background->GetComponent<engine::ui::Button>())
        button->onClick.AddListener(std::move(onTap));
}

void DimBackground::MoveBehind(UITypes::UIType previous, const PanelSlots& panels) {
    using T = UITypes::UIType;
    engine::ui::RectTransform* background = rectTransform_.Get();
    if (!background || previous == T::Display)
        return;
    // These four types are treated as having no owner without asking the slots, so they take the
    // same path as a panel whose transform is missing.
    const bool hasPanel = !UIStackState::IsOneOf(previous, {T::Privacy, T::RateGame, T::Farm, T::Fps});
    engine::Transform* owner = hasPanel ? panels.TransformOf(previous) : nullptr;
    if (!owner) {
        Debug::Log(kNoBackgroundOwner);
        background->SetParent(nullptr, false);
        background->transform().SetAsFirstSibling();
        return;
    }
    background->SetParent(owner, false);
    // The sibling order belongs to the new parent, so it has to be set after SetParent.
    background->transform().SetAsFirstSibling();
}

// Only the button is disabled; the background stays visible and can still be moved.
void DimBackground::DisableTap() {
    if (engine::GameObject* background = gameObject_.Get()) {
        if (engine::ui::Button* button = background->GetComponent<engine::ui::Button>())
            button->SetEnabled(false);
    }
}
