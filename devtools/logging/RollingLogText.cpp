/*
 * Splits text into lines, holds them in a deque that grows at the back and is trimmed at the
 * front, and joins them again on request.
 */
#include "devtools/logging/RollingLogText.h"

namespace {

template <class Add>
void ForEachLine(std::string_view text, Add&& add) {
    // The text "a\n\nb\n" yields "a", an empty line and "b"; the final newline leaves nothing to
    // loop on.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            add(text);
            return;
        }
        add(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
}

}  // namespace

void RollingLines::Load(std::string_view text) {
    lines_.clear();
    ForEachLine(text, [this](std::string_view line) { lines_.emplace_back(line); });
}

void RollingLines::Append(std::string_view entry, std::size_t maxLines) {
    // ForEachLine yields nothing for empty text, so the blank line is added here.
    if (entry.empty()) {
        lines_.emplace_back();
    }
    ForEachLine(entry, [this](std::string_view line) { lines_.emplace_back(line); });
    // An entry longer than the limit loses its own first lines too.
    while (lines_.size() > maxLines) {
        lines_.pop_front();
    }
}

std::string RollingLines::Text() const {
    std::string text;
    for (const std::string& line : lines_) {
        text.append(line).push_back('\n');
    }
    return text;
}

std::string AppendKeepingNewestLines(std::string_view existing, std::string_view entry,
                                     std::size_t maxLines) {
    RollingLines lines;
    lines.Load(existing);
    lines.Append(entry, maxLines);
    return lines.Text();
}
