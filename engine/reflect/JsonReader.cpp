#include "engine/reflect/JsonReader.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/HexDigit.h"

namespace engine {
namespace {

bool IsJsonSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Content files are mostly indentation and names, so both are scanned a machine word at a time.
constexpr std::size_t kWordBytes = sizeof(std::uint64_t);
constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;
constexpr bool kWordScans = std::endian::native == std::endian::little;

std::uint64_t LoadWord(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, kWordBytes);
    return word;
}

// A high bit in each byte below `limit` (at most 128). A byte above a flagged one may be flagged
// falsely by the borrow, never one below it, so the lowest flag is always a true one.
constexpr std::uint64_t BytesBelow(std::uint64_t word, std::uint8_t limit) {
    return (word - kEveryByte * limit) & ~word & kHighBits;
}

constexpr std::uint64_t BytesEqual(std::uint64_t word, char c) {
    return BytesBelow(word ^ (kEveryByte * static_cast<std::uint8_t>(c)), 1);
}

// The number of bytes before the first one with a bit set (the first in memory: little endian).
int BytesBeforeFlag(std::uint64_t flags) {
    return std::countr_zero(flags) / 8;
}

void AppendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

class QuickJsonParser {
public:
    QuickJsonParser(std::string_view text, int maxDepth)
        : at_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

    bool ParseDocument(Json& out) {
        SkipSpace();
        if (!ParseValue(out, 0))
            return false;
        SkipSpace();
        return at_ == end_;
    }

private:
    void SkipSpace() {
        for (;;) {
            SkipSpaceCharacters();
            if (at_ == end_ || !IsJsonSpace(*at_))
                return;
            ++at_;  // a line break or tab between the runs of spaces
        }
    }

    // Up to the first byte that is not ' '.
    void SkipSpaceCharacters() {
        if constexpr (kWordScans) {
            while (static_cast<std::size_t>(end_ - at_) >= kWordBytes) {
                // Exact per byte (unlike the flags above): a byte that is not ' ' stays non-zero.
                const std::uint64_t others = LoadWord(at_) ^ (kEveryByte * static_cast<std::uint8_t>(' '));
                if (others != 0) {
                    at_ += BytesBeforeFlag(others);
                    return;
                }
                at_ += kWordBytes;
            }
        }
        while (at_ != end_ && *at_ == ' ')
            ++at_;
    }

    static bool EndsPlainRun(unsigned char c) { return c == '"' || c == '\\' || c < 0x20 || c >= 0x80; }

    // Up to the first byte that ends a run of plain string characters (or the end).
    void SkipPlainStringCharacters() {
        if constexpr (kWordScans) {
            while (static_cast<std::size_t>(end_ - at_) >= kWordBytes) {
                const std::uint64_t word = LoadWord(at_);
                const std::uint64_t stops = BytesEqual(word, '"') | BytesEqual(word, '\\') |
                                            BytesBelow(word, 0x20) | (word & kHighBits);
                if (stops != 0) {
                    at_ += BytesBeforeFlag(stops);
                    return;
                }
                at_ += kWordBytes;
            }
        }
        while (at_ != end_ && !EndsPlainRun(static_cast<unsigned char>(*at_)))
            ++at_;
    }

    bool Take(char expected) {
        if (at_ == end_ || *at_ != expected)
            return false;
        ++at_;
        return true;
    }

    bool ParseValue(Json& out, int depth) {
        if (at_ == end_)
            return false;
        switch (*at_) {
            case '{':
                return ParseObject(out, depth + 1);
            case '[':
                return ParseArray(out, depth + 1);
            case '"':
                out = Json::value_t::string;
                return ParseString(out.get_ref<std::string&>());
            case 't':
                return ParseLiteral("true", Json(true), out);
            case 'f':
                return ParseLiteral("false", Json(false), out);
            case 'n':
                return ParseLiteral("null", Json(nullptr), out);
            default:
                return ParseNumber(out);
        }
    }

    bool ParseLiteral(std::string_view word, Json value, Json& out) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() || std::string_view(at_, word.size()) != word)
            return false;
        at_ += word.size();
        out = std::move(value);
        return true;
    }

    // Members are gathered first and moved into the object once their number is known: an
    // object's members cannot be moved when it grows (their keys are const), so every growth
    // would copy all the values read so far, nested ones included.
    bool ParseObject(Json& out, int depth) {
        if (depth > maxDepth_)
            return false;
        ++at_;  // '{'
        if (pendingMembers_.size() < static_cast<std::size_t>(depth))
            pendingMembers_.resize(static_cast<std::size_t>(depth));
        PendingMembers& pending = pendingMembers_[static_cast<std::size_t>(depth) - 1];
        pending.clear();
        SkipSpace();
        if (!Take('}')) {
            for (;;) {
                SkipSpace();
                if (at_ == end_ || *at_ != '"')
                    return false;
                // Read in place: the deeper objects the value holds gather in lists of their own.
                auto& [key, value] = pending.emplace_back();
                if (!ParseString(key))
                    return false;
                SkipSpace();
                if (!Take(':'))
                    return false;
                SkipSpace();
                if (!ParseValue(value, depth))
                    return false;
                MergeRepeatedKey(pending);
                SkipSpace();
                if (Take('}'))
                    break;
                if (!Take(','))
                    return false;
            }
        }
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        members.reserve(pending.size());
        for (auto& [key, value] : pending)
            members.emplace_back(std::move(key), std::move(value));
        pending.clear();
        return true;
    }

    using PendingMembers = std::vector<std::pair<std::string, Json>>;

    // A repeated key keeps its first place and takes the later value, as the general parser does.
    static void MergeRepeatedKey(PendingMembers& members) {
        auto& last = members.back();
        for (std::size_t i = 0; i + 1 < members.size(); ++i) {
            if (members[i].first == last.first) {
                members[i].second = std::move(last.second);
                members.pop_back();
                return;
            }
        }
    }

    bool ParseArray(Json& out, int depth) {
        if (depth > maxDepth_)
            return false;
        ++at_;  // '['
        out = Json::array();
        auto& elements = out.get_ref<Json::array_t&>();
        SkipSpace();
        if (Take(']'))
            return true;
        for (;;) {
            SkipSpace();
            elements.emplace_back();
            if (!ParseValue(elements.back(), depth))
                return false;
            SkipSpace();
            if (Take(']'))
                return true;
            if (!Take(','))
                return false;
        }
    }

    // At the opening quote; appends the decoded text to `out`.
    bool ParseString(std::string& out) {
        ++at_;  // '"'
        for (;;) {
            const char* runStart = at_;
            SkipPlainStringCharacters();
            out.append(runStart, static_cast<std::size_t>(at_ - runStart));
            if (at_ == end_)
                return false;
            const auto c = static_cast<unsigned char>(*at_);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20)
                return false;  // control characters must be escaped
            if (c == '\\') {
                if (!ParseEscape(out))
                    return false;
            } else if (!CopyUtf8Sequence(out)) {
                return false;
            }
        }
    }

    bool ParseEscape(std::string& out) {
        ++at_;  // '\\'
        if (at_ == end_)
            return false;
        const char c = *at_++;
        switch (c) {
            case '"':
            case '\\':
            case '/':
                out += c;
                return true;
            case 'b':
                out += '\b';
                return true;
            case 'f':
                out += '\f';
                return true;
            case 'n':
                out += '\n';
                return true;
            case 'r':
                out += '\r';
                return true;
            case 't':
                out += '\t';
                return true;
            case 'u':
                return ParseUnicodeEscape(out);
            default:
                return false;
        }
    }

    bool ReadHex4(std::uint32_t& value) {
        if (end_ - at_ < 4)
            return false;
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = HexDigitValue(at_[i]);
            if (digit < 0)
                return false;
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        at_ += 4;
        return true;
    }

    // After "\u": one code unit, or a high and a low surrogate written as two escapes.
    bool ParseUnicodeEscape(std::string& out) {
        std::uint32_t unit = 0;
        if (!ReadHex4(unit))
            return false;
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return false;  // a low surrogate with no high one before it
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u')
                return false;
            at_ += 2;
            std::uint32_t low = 0;
            if (!ReadHex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, unit);
        return true;
    }

    // At a byte of 0x80 or more: copies one well-formed UTF-8 sequence (no overlong forms, no
    // surrogates, nothing past U+10FFFF), or fails.
    bool CopyUtf8Sequence(std::string& out) {
        const auto lead = static_cast<unsigned char>(*at_);
        int continuation = 0;
        unsigned char secondLow = 0x80;
        unsigned char secondHigh = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuation = 1;
        } else if (lead == 0xE0) {
            continuation = 2;
            secondLow = 0xA0;
        } else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) {
            continuation = 2;
        } else if (lead == 0xED) {
            continuation = 2;
            secondHigh = 0x9F;
        } else if (lead == 0xF0) {
            continuation = 3;
            secondLow = 0x90;
        } else if (lead >= 0xF1 && lead <= 0xF3) {
            continuation = 3;
        } else if (lead == 0xF4) {
            continuation = 3;
            secondHigh = 0x8F;
        } else {
            return false;
        }
        if (end_ - at_ <= continuation)
            return false;
        for (int i = 1; i <= continuation; ++i) {
            const auto byte = static_cast<unsigned char>(at_[i]);
            const unsigned char low = i == 1 ? secondLow : 0x80;
            const unsigned char high = i == 1 ? secondHigh : 0xBF;
            if (byte < low || byte > high)
                return false;
        }
        out.append(at_, at_ + continuation + 1);
        at_ += continuation + 1;
        return true;
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)? ; whole numbers become signed (negative) or
    // unsigned integers, the rest doubles. Values out of range are left to the general parser.
    bool ParseNumber(Json& out) {
        const char* start = at_;
        const bool negative = Take('-');
        if (at_ == end_ || !IsDigit(*at_))
            return false;
        if (*at_ == '0') {
            ++at_;
        } else {
            while (at_ != end_ && IsDigit(*at_))
                ++at_;
        }
        bool whole = true;
        if (at_ != end_ && *at_ == '.') {
            whole = false;
            ++at_;
            if (!SkipDigits())
                return false;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-'))
                ++at_;
            if (!SkipDigits())
                return false;
        }
        if (whole) {
            if (negative) {
                std::int64_t value = 0;
                if (std::from_chars(start, at_, value).ec != std::errc{})
                    return false;
                out = value;
            } else {
                std::uint64_t value = 0;
                if (std::from_chars(start, at_, value).ec != std::errc{})
                    return false;
                out = value;
            }
            return true;
        }
        double value = 0.0;
        if (!ReadShortDecimal(start, at_, value) && std::from_chars(start, at_, value).ec != std::errc{})
            return false;
        out = value;
        return true;
    }

    // A decimal of at most 15 digits and no exponent (most numbers of content files) is its digits
    // as a whole number over a power of ten: both are exact doubles, so the one rounding of the
    // division gives the nearest double, as reading the text does.
    static bool ReadShortDecimal(const char* start, const char* end, double& out) {
        static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        constexpr int kMostDigits = 15;
        const bool negative = *start == '-';
        std::uint64_t digits = 0;
        int count = 0;
        int afterPoint = 0;
        bool point = false;
        for (const char* at = start + (negative ? 1 : 0); at != end; ++at) {
            if (*at == '.') {
                point = true;
                continue;
            }
            if (!IsDigit(*at) || ++count > kMostDigits)
                return false;
            digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
            afterPoint += point ? 1 : 0;
        }
        const double value = static_cast<double>(digits) / kPowersOfTen[afterPoint];
        out = negative ? -value : value;
        return true;
    }

    bool SkipDigits() {
        const char* first = at_;
        while (at_ != end_ && IsDigit(*at_))
            ++at_;
        return at_ != first;
    }

    const char* at_;
    const char* end_;
    const int maxDepth_;
    // One list per nesting depth, reused from object to object; a deque, as deeper lists are
    // added while shallower ones are in use.
    std::deque<PendingMembers> pendingMembers_;
};

}  // namespace

bool TryParseJsonQuickly(std::string_view text, Json& out, int maxDepth) {
    return QuickJsonParser(text, maxDepth).ParseDocument(out);
}

Json ParseJsonOrDiscarded(std::string_view text) {
    Json parsed;
    if (TryParseJsonQuickly(text, parsed))
        return parsed;
    return Json::parse(text, nullptr, false);
}

}  // namespace engine
