/*
 * Turns a label's source string into a flat list of styled runs. The reader walks the bytes in
 * order and offers each '<' to the tag path, which either consumes the whole tag or refuses it,
 * and a refused '<' is written out as an ordinary character. Accepted tags push or pop style,
 * switch literal mode on, or emit a run of their own. Each run gets a full copy of the style in
 * force when it is made, so layout never needs to know about tags. The style state lives in a
 * reader built for one call, so nothing carries over to the next label.
 */
#include "engine/ui/text/RichTextParser.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "engine/ui/text/ColorText.h"

namespace engine::ui {
namespace {
// Counts the bytes between the brackets: 128 are still tried as a tag, 129 make the '<' plain
// text.
constexpr size_t kMaximumTagLength = 128;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Only `text` is lowered, so `prefix` must be given in lower case.
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

// Strips one pair of matching quotes. A lone quote or a mismatched pair comes back unchanged, and
// the result still points into the caller's characters.
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// from_chars takes no leading plus, so one is removed first. The check on `end` refuses leftovers:
// "12x" gives nothing rather than 12.
std::optional<float> ParseNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

struct Length {
    float value;
    enum class Unit { Pixels, Percent, Em, Relative } unit;
};

// The suffix is tested before the sign, so "+50%" is 50 Percent and only a bare signed number such
// as "-4" is Relative, with the sign kept in its value. Suffixes must be lower case, because
// "20PX" leaves letters that ParseNumber refuses.
std::optional<Length> ParseLength(std::string_view text) {
    text = Unquote(text);
    Length::Unit unit = Length::Unit::Pixels;
    if (text.ends_with("%")) {
        unit = Length::Unit::Percent;
        text.remove_suffix(1);
    } else if (text.ends_with("px")) {
        text.remove_suffix(2);
    } else if (text.ends_with("em")) {
        unit = Length::Unit::Em;
        text.remove_suffix(2);
    } else if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        unit = Length::Unit::Relative;
    }
    const auto number = ParseNumber(text);
    if (!number)
        return std::nullopt;
    return Length{*number, unit};
}

// The value of `name=value` inside a tag's attributes ("sprite name=X" gives X for "name").
std::optional<std::string_view> Attribute(std::string_view attributes, std::string_view name) {
    size_t at = 0;
    while (at < attributes.size()) {
        while (at < attributes.size() && attributes[at] == ' ')
            ++at;
        const size_t equals = attributes.find('=', at);
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string key = Lower(attributes.substr(at, equals - at));
        size_t valueEnd = equals + 1;
        // A quoted value ends at its matching quote, so it may hold spaces. Without a closing
        // quote it runs to the end of the attributes and keeps its opening quote.
        if (valueEnd < attributes.size() && (attributes[valueEnd] == '"' || attributes[valueEnd] == '\'')) {
            const size_t close = attributes.find(attributes[valueEnd], valueEnd + 1);
            valueEnd = close == std::string_view::npos ? attributes.size() : close + 1;
        } else {
            valueEnd = attributes.find(' ', valueEnd);
            if (valueEnd == std::string_view::npos)
                valueEnd = attributes.size();
        }
        // For " name=star", `at` is 1, `equals` is 5 and `valueEnd` is 10, so four characters from
        // 6 are taken: "star".
        if (key == name)
            return Unquote(attributes.substr(equals + 1, valueEnd - equals - 1));
        at = valueEnd;
    }
    return std::nullopt;
}

// Holds the open tags as one stack per style property, so size, colour and gradient tags may close
// in a different order from the one they opened in. An empty stack means the label's base style.
// The base and the output list are held by reference and must outlive the reader.
class RichTextReader {
public:
    RichTextReader(const RichTextBase& base, std::vector<TextRun>& out) : base_(base), out_(out) {}

    void Read(std::string_view source) {
        size_t i = 0;
        while (i < source.size()) {
            // Tested before anything else, so a tag inside <noparse> can't take effect.
            if (noParse_) {
                i = ReadLiteral(source, i);
                continue;
            }
            const char c = source[i];
            if (c == '\n') {
                Emit(TextRunKind::LineBreak);
                ++i;
            } else if (c == '\r') {
                // Dropped, so "\r\n" gives one line break and not two.
                ++i;
            } else if (c == '<' && base_.richText && TryTag(source, i)) {
                // TryTag moved i past the tag.
            } else {
                AppendCharacter(c);
                ++i;
            }
        }
    }

private:
    float Size() const { return sizes_.empty() ? base_.size : sizes_.back(); }
    Color CurrentColor() const { return colors_.empty() ? base_.color : colors_.back(); }
    const std::string& Gradient() const { return gradients_.empty() ? base_.gradient : gradients_.back(); }
    bool Bold() const { return base_.bold || boldDepth_ > 0; }

    TextRun Styled(TextRunKind kind) const {
        TextRun run;
        run.kind = kind;
        run.size = Size();
        run.color = CurrentColor();
        run.bold = Bold();
        run.gradient = Gradient();
        return run;
    }

    void Emit(TextRunKind kind) { out_.push_back(Styled(kind)); }

    void AppendCharacter(char c) {
        TextRun styled = Styled(TextRunKind::Text);
        // Extends the last run while kind and style match, so "a<b></b>b" ends as the single run
        // "ab". The bytes of a multi-byte UTF-8 character arrive one by one but stay together,
        // since style changes only at a tag and none of those bytes equals '<'.
        if (!out_.empty()) {
            TextRun& last = out_.back();
            if (last.kind == TextRunKind::Text && last.size == styled.size && last.color == styled.color &&
                last.bold == styled.bold && last.gradient == styled.gradient) {
                last.text.push_back(c);
                return;
            }
        }
        styled.text.push_back(c);
        out_.push_back(std::move(styled));
    }

    // Copies text until the closing tag and returns the index where Read goes on. If the tag never
    // comes, the rest of the source is literal.
    size_t ReadLiteral(std::string_view source, size_t from) {
        for (size_t i = from; i < source.size(); ++i) {
            if (source[i] == '<' && StartsWithIgnoreCase(source.substr(i), "</noparse>")) {
                noParse_ = false;
                // "</noparse>" is 10 characters long.
                return i + 10;
            }
            if (source[i] == '\n')
                Emit(TextRunKind::LineBreak);
            else if (source[i] != '\r')
                AppendCharacter(source[i]);
        }
        return source.size();
    }

    // Moves `i` only on success. After a refusal the caller writes just the '<' and reads on from
    // the next character, so a real tag further along is still found.
    bool TryTag(std::string_view source, size_t& i) {
        const size_t close = source.find('>', i + 1);
        if (close == std::string_view::npos)
            return false;
        const std::string_view content = source.substr(i + 1, close - i - 1);
        // In "a < b <b>" the first '<' pairs with the final '>'. The second '<' in between refuses
        // that match, and <b> is then tried by itself.
        if (content.empty() || content.size() > kMaximumTagLength ||
            content.find('<') != std::string_view::npos)
            return false;
        if (!ApplyTag(content))
            return false;
        i = close + 1;
        return true;
    }

    // Returns false before changing any state, so a refused tag shows as text without side
    // effects. The content must not be empty, because front() is read at once; TryTag sees to
    // that.
    bool ApplyTag(std::string_view content) {
        if (content.front() == '#')
            return PushColor(content);
        // "size=50%" splits into "size" and "50%". "sprite name=X" splits at the space, which
        // leaves `value` empty, so the sprite case reads its attributes from `content` instead.
        const size_t split = content.find_first_of("= ");
        const std::string name = Lower(content.substr(0, split));
        const std::string_view value = split == std::string_view::npos || content[split] != '='
                                           ? std::string_view{}
                                           : content.substr(split + 1);
        if (name == "b" && value.empty()) {
            ++boldDepth_;
        } else if (name == "/b") {
            // Held at zero, or a stray </b> would cancel the next <b>.
            boldDepth_ = boldDepth_ > 0 ? boldDepth_ - 1 : 0;
        } else if ((name == "br" || name == "br/") && value.empty()) {
            Emit(TextRunKind::LineBreak);
        } else if (name == "size") {
            return PushSize(value);
        } else if (name == "/size") {
            PopIfAny(sizes_);
        } else if (name == "space") {
            return AddSpace(value);
        } else if (name == "color") {
            return PushColor(Unquote(value));
        } else if (name == "/color") {
            PopIfAny(colors_);
        } else if (name == "gradient") {
            if (Unquote(value).empty())
                return false;
            // The name isn't looked up here. Layout resolves it, and a name without a preset is
            // drawn in the plain colour.
            gradients_.emplace_back(Unquote(value));
        } else if (name == "/gradient") {
            PopIfAny(gradients_);
        } else if (name == "sprite") {
            return AddSprite(content.substr(name.size()));
        } else if (name == "noparse") {
            noParse_ = true;
        } else if (name == "/noparse") {
            // A closing tag outside <noparse> has nothing to end.
        } else {
            return false;
        }
        return true;
    }

    template <class T>
    static void PopIfAny(std::vector<T>& stack) {
        if (!stack.empty())
            stack.pop_back();
    }

    // Percent and Em go by the base size, so nested tags don't compound; Relative goes by the
    // current size. With a base of 36, "50%" pushes 18, "+4" inside that pushes 22, and "1.5em"
    // pushes 54 at any depth. The stack holds finished sizes, so a pop restores the outer one as
    // it was.
    bool PushSize(std::string_view value) {
        const auto length = ParseLength(value);
        if (!length)
            return false;
        switch (length->unit) {
            case Length::Unit::Percent:
                sizes_.push_back(base_.size * length->value / 100.0f);
                break;
            case Length::Unit::Em:
                sizes_.push_back(base_.size * length->value);
                break;
            case Length::Unit::Relative:
                sizes_.push_back(Size() + length->value);
                break;
            case Length::Unit::Pixels:
                sizes_.push_back(length->value);
                break;
        }
        return true;
    }

    // Unlike in PushSize, Em and Percent go by the current size: at size 20, "1.5em" is 30 wide
    // and "50%" is 10. A bare signed number is refused, while "-5px" counts as Pixels and gives a
    // negative width.
    bool AddSpace(std::string_view value) {
        const auto length = ParseLength(value);
        if (!length || length->unit == Length::Unit::Relative)
            return false;
        TextRun run = Styled(TextRunKind::Space);
        switch (length->unit) {
            case Length::Unit::Em:
                run.width = Size() * length->value;
                break;
            case Length::Unit::Percent:
                run.width = Size() * length->value / 100.0f;
                break;
            default:
                run.width = length->value;
                break;
        }
        out_.push_back(std::move(run));
        return true;
    }

    bool PushColor(std::string_view value) {
        std::optional<Color> color = value.starts_with('#') ? ParseHexColor(value) : NamedColor(value);
        if (!color)
            return false;
        colors_.push_back(*color);
        return true;
    }

    bool AddSprite(std::string_view attributes) {
        const auto name = Attribute(attributes, "name");
        if (!name || name->empty())
            return false;
        TextRun run = Styled(TextRunKind::Sprite);
        // Copied, since `name` only points into the source text. Layout later hands this text to
        // the aspect callback.
        run.text = std::string(*name);
        out_.push_back(std::move(run));
        return true;
    }

    const RichTextBase& base_;
    std::vector<TextRun>& out_;
    std::vector<float> sizes_;
    std::vector<Color> colors_;
    std::vector<std::string> gradients_;
    // A count and not a flag, so two nested <b> need two </b>.
    int boldDepth_ = 0;
    bool noParse_ = false;
};
}  // namespace

void ParseRichText(std::string_view source, const RichTextBase& base, std::vector<TextRun>& out) {
    out.clear();
    RichTextReader(base, out).Read(source);
}

}  // namespace engine::ui
