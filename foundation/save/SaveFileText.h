#pragma once

#include <string>
#include <string_view>

struct SaveGameData;

// The member whose value holds the file's digest. The digest covers the text up to and
// including the last occurrence of this name, so it covers every member before it but not its
// own value.
inline constexpr std::string_view kSaveDigestKey = "HashOfContents";

// Lower-case hex SHA-256 of the text cut after the last occurrence of the digest key (the whole
// text when the key is absent or only at its very first character).
std::string SaveFileDigest(std::string_view text);

// The file text of the record, with the record's digest member set to the digest of that very
// text.
std::string StampedSaveFileText(SaveGameData& data);
