/*
 * Assembles a child object of the given parent from a layout transform, a text and a button, and
 * returns bare pointers to the first two; the object itself stays with the scene.
 */
#include "devtools/overlay/OverlayLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"

OverlayLabel OverlayLabel::Create(const std::string& name, engine::Transform& parent, const std::string& font,
                                  float fontSize, std::function<void()> onTap) {
    engine::GameObject* object = engine::GameObject::Create(name, &parent);
    OverlayLabel label;
    label.rect = object->AddComponent<engine::ui::RectTransform>();
    label.text = object->AddComponent<engine::ui::Text>();
    // An empty font name leaves the text's font untouched.
    if (!font.empty())
        label.text->SetFont(font);
    label.text->SetWordWrapping(false);
    label.text->SetFontSize(fontSize);
    label.text->SetRaycastTarget(true);
    auto* button = object->AddComponent<engine::ui::Button>();
    button->onClick.AddListener(std::move(onTap));
    return label;
}
