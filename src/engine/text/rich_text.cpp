#include "engine/text/rich_text.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/render/sprite.h"
#include "engine/text/unicode.h"

namespace Engine {

namespace {

/// Removes `prefix` from `text` if it starts with it.
bool Take(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<float> ParsePercentage(std::string_view text) {
    unsigned short percent = 0;
    const auto [after, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
    if (error != std::errc() || text.substr(after - text.data()) != "%" || percent == 0) return std::nullopt;
    return percent / 100.0f;
}

std::string SpriteName(std::string_view attributes) {
    constexpr std::string_view NameAttribute = " name=";
    const size_t named = attributes.find(NameAttribute);
    std::string name = named == std::string_view::npos
                           ? std::string(attributes.substr(1))
                           : "inline/" + ToLower(attributes.substr(named + NameAttribute.size()));
    std::erase(name, '"');
    return name;
}

/// The values of one kind of tag that are open, over the value that holds outside them all.
template <class T>
class OpenTags {
public:
    explicit OpenTags(T outside) : _values{outside} {}

    T Current() const { return _values.back(); }

    /// False when the tag's value could not be read.
    template <class Value>
    bool Open(std::optional<Value> value) {
        if (value) _values.push_back(*value);
        return value.has_value();
    }

    bool Close() {
        if (_values.size() > 1) _values.pop_back();
        return true;
    }

private:
    std::vector<T> _values;
};

class Parser {
public:
    explicit Parser(bool uppercase) : _uppercase(uppercase) {}

    RichText Parse(std::string_view markup) {
        while (!markup.empty()) {
            const size_t close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
            } else {
                const char32_t character = TakeCharacter(markup);
                Add(_uppercase.Current() ? ToUpper(character) : character, -1);
            }
        }
        return std::move(_text);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (Take(tag, "color=")) return _color.Open(Color::Parse(tag));
        if (Take(tag, "size=")) return _scale.Open(ParsePercentage(tag));
        if (tag == "uppercase") return _uppercase.Open(std::optional(true));
        if (tag == "/color") return _color.Close();
        if (tag == "/size") return _scale.Close();
        if (tag == "/uppercase") return _uppercase.Close();
        if (!Take(tag, "sprite") || !(tag.starts_with('=') || tag.starts_with(' '))) return false;
        Add(0, static_cast<int>(_text.sprites.size()));
        _text.sprites.push_back(SpriteName(tag));
        return true;
    }

    void Add(char32_t character, int sprite) {
        _text.symbols.push_back({character, sprite, _scale.Current(), _color.Current()});
    }

    RichText _text;
    OpenTags<std::optional<Color>> _color{std::nullopt};
    OpenTags<float> _scale{1};
    OpenTags<bool> _uppercase;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, bool uppercase) { return Parser(uppercase).Parse(markup); }

RichText RichText::Verbatim(std::string_view text) {
    RichText verbatim;
    while (!text.empty()) verbatim.symbols.push_back({TakeCharacter(text)});
    return verbatim;
}

std::string RichText::Plain() const {
    std::string plain;
    for (const Symbol& symbol : symbols)
        if (symbol.sprite < 0) AppendCharacter(plain, symbol.character);
    return plain;
}

std::optional<std::string> FindSpriteProblem(std::string_view markup) {
    if (markup.find('<') == std::string_view::npos) return std::nullopt;
    const RichText text = RichText::Parse(markup);
    for (const std::string& name : text.sprites) {
        if (std::string problem; !Sprite::Find(name, &problem)) return problem;
    }
    return std::nullopt;
}

std::string HexDigits(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

std::string Colored(std::string_view text, Color color) {
    return fmt::format("<color=#{}>{}</color>", HexDigits(color), text);
}

}  // namespace Engine
