#include "devtools/logging/RollingLogText.h"

#include <deque>

namespace {

// Lines without their "\n"; a final "\n" does not start another line.
void SplitLines(std::string_view text, std::deque<std::string_view>& lines) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) {
            lines.push_back(text);
            return;
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
}

}  // namespace

std::string AppendKeepingNewestLines(std::string_view existing, std::string_view entry,
                                     std::size_t maxLines) {
    std::deque<std::string_view> lines;
    SplitLines(existing, lines);
    const std::size_t existingCount = lines.size();
    SplitLines(entry, lines);
    if (lines.size() == existingCount) {
        lines.emplace_back();  // an empty message still takes a line
    }
    while (lines.size() > maxLines) {
        lines.pop_front();
    }
    std::string text;
    for (std::string_view line : lines) {
        text.append(line).push_back('\n');
    }
    return text;
}
