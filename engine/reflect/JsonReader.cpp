#include "engine/reflect/JsonReader.h"

#include <charconv>
#include <cstdint>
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
        while (at_ != end_ && IsJsonSpace(*at_))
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
                std::string key;
                if (!ParseString(key))
                    return false;
                SkipSpace();
                if (!Take(':'))
                    return false;
                SkipSpace();
                Json value;
                if (!ParseValue(value, depth))
                    return false;
                AddMember(pending, std::move(key), std::move(value));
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
    static void AddMember(PendingMembers& members, std::string&& key, Json&& value) {
        for (auto& member : members) {
            if (member.first == key) {
                member.second = std::move(value);
                return;
            }
        }
        members.emplace_back(std::move(key), std::move(value));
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
            while (at_ != end_) {
                const auto c = static_cast<unsigned char>(*at_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80)
                    break;
                ++at_;
            }
            out.append(runStart, at_);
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
        if (std::from_chars(start, at_, value).ec != std::errc{})
            return false;
        out = value;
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
