#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

// The lines of a log file that keeps only its newest lines. A message of several lines counts
// as several; an empty message still takes a line.
class RollingLines {
public:
    // Replaces the lines with those of a file's text; a final "\n" does not start another line.
    void Load(std::string_view text);
    // Appends the entry's lines and cuts lines from the front until at most `maxLines` remain.
    void Append(std::string_view entry, std::size_t maxLines);
    // Every line, the last included, ends with "\n".
    std::string Text() const;
    std::size_t Count() const { return lines_.size(); }

private:
    std::deque<std::string> lines_;
};

// `entry` appended to the text `existing`, keeping the newest `maxLines` lines (see RollingLines).
std::string AppendKeepingNewestLines(std::string_view existing, std::string_view entry, std::size_t maxLines);
