#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/text/TextRun.h"

namespace engine::ui {

// The label's own style, which tags start from and return to.
struct RichTextBase {
    float size = 36.0f;
    Color color = Color::White();
    bool bold = false;
    std::string gradient;
    bool richText = true;  // false shows every tag as typed
};

// Reads a label's text into runs. Tags: <size=N%|Npx|Nem|N|+N|-N> </size>, <space=Npx|Nem|N>,
// <color=name|#hex> <#hex> </color>, <b> </b>, <br>, <gradient=Name> </gradient>,
// <sprite name=X>, <noparse> </noparse>; tag names ignore case. Anything else between angle
// brackets, and every malformed tag, is shown as text. Tags left open end with the label, and
// closing tags without an opening one are dropped, so remote text can't restyle what follows
// it in other labels. "\n" breaks the line like <br>.
void ParseRichText(std::string_view source, const RichTextBase& base, std::vector<TextRun>& out);

}  // namespace engine::ui
