/*
 * Reads the tags of an SVG text in one forward pass and keeps the root and its direct children.
 * Scanner::Next() reads one tag, and Scanner::Close() runs on to the end of an element, counting
 * depth instead of storing what is inside. Names, values and texts are views, so the text must
 * outlive the outline. Malformed input ends in an SvgError.
 */
#include "engine/render/svg_outline.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/portable.h"

namespace Engine {

namespace {

constexpr std::string_view Spaces = " \t\r\n";

/// Walks the tags of an XML text.
class Scanner {
public:
    enum class Tag { Opening, Closing, Empty };

    explicit Scanner(std::string_view text) : _text(text) {}

    /// Reads the next tag into `element`, whose text is then the tag alone.
    Tag Next(SvgElement& element) {
        SkipToTag();
        const std::size_t start = _at++;
        // A slash before the name marks a closing tag; one after it, in the loop below, marks an
        // empty element.
        const bool closing = Take("/");
        element.tag = Word();
        element.attributes.clear();

        Tag tag = closing ? Tag::Closing : Tag::Opening;
        while (!Take(">")) {
            if (Take("/")) {
                tag = Tag::Empty;
            } else {
                element.attributes.push_back(Attribute());
            }
        }
        element.text = _text.substr(start, _at - start);
        return tag;
    }

    /// Stretches `element`, which has just been opened, to its closing tag.
    void Close(SvgElement& element) {
        SvgElement inner;
        // In <g><a/><b></b></g> the depth goes 1, 1, 2, 1, 0. Only the tag that brings it to 0 is
        // compared by name.
        for (int depth = 1; depth > 0;) {
            const Tag tag = Next(inner);
            if (tag != Tag::Empty) depth += tag == Tag::Opening ? 1 : -1;
        }
        if (inner.tag != element.tag) throw SvgError(fmt::format("<{}> is closed by </{}>", element.tag, inner.tag));
        // Both pointers lie in the same text, so their distance is the length from the opening "<"
        // to just past the closing ">".
        element.text = std::string_view(element.text.data(), _text.data() + _at - element.text.data());
    }

private:
    static std::size_t Found(std::size_t position) {
        if (position == std::string_view::npos) throw SvgError("the file ends too early");
        return position;
    }

    void SkipToTag() {
        while (true) {
            _at = Found(_text.find('<', _at));
            const std::string_view rest = _text.substr(_at);
            if (!rest.starts_with("<!") && !rest.starts_with("<?")) return;
            // A comment may contain ">", so it is skipped to its own end sign. The search for the
            // next "<" goes on from there.
            _at = Found(_text.find(rest.starts_with("<!--") ? "-->" : ">", _at));
        }
    }

    bool Take(std::string_view sign) {
        // Blanks are skipped even when the sign does not follow, so a Word() read after a failed
        // Take() starts on a character that is not blank.
        _at = Found(_text.find_first_not_of(Spaces, _at));
        if (!_text.substr(_at).starts_with(sign)) return false;
        _at += sign.size();
        return true;
    }

    std::string_view Until(std::size_t end) {
        const std::string_view part = _text.substr(_at, Found(end) - _at);
        _at = end;
        return part;
    }

    std::string_view Word() { return Until(_text.find_first_of(" \t\r\n=/>", _at)); }

    SvgElement::Attribute Attribute() {
        const std::string_view name = Word();
        if (!Take("=") || !(Take("\"") || Take("'"))) throw SvgError(fmt::format("'{}' needs a quoted value", name));
        // Take() has just passed the opening quote, so the character before `_at` tells which kind
        // must end the value. The other kind may stand inside it.
        const std::string_view value = Until(_text.find(_text[_at - 1], _at));
        ++_at;
        return {name, value};
    }

    std::string_view _text;
    std::size_t _at = 0;
};

}  // namespace

std::optional<std::string_view> SvgElement::Find(std::string_view attribute) const {
    for (const auto& [name, value] : attributes) {
        if (name == attribute) return value;
    }
    return std::nullopt;
}

SvgOutline::SvgOutline(std::string_view text) {
    Scanner scanner(text);
    const Scanner::Tag first = scanner.Next(root);
    if (first == Scanner::Tag::Closing || root.tag != "svg") throw SvgError("the root is not <svg>");
    if (first == Scanner::Tag::Empty) return;

    SvgElement child;
    // Each opened child is read to its end, so a closing tag met here is taken as the root's. What
    // follows it is not read, and `root.text` stays the opening tag alone.
    for (Scanner::Tag tag; (tag = scanner.Next(child)) != Scanner::Tag::Closing;) {
        if (tag == Scanner::Tag::Opening) scanner.Close(child);
        children.push_back(child);
    }
}

std::vector<float> ReadSvgNumbers(std::string_view text) {
    constexpr std::string_view Separators = " \t\r\n,";
    std::vector<float> numbers;
    for (std::size_t at = text.find_first_not_of(Separators); at != std::string_view::npos;) {
        float number = 0;
        const auto [end, error] = FromChars(text.data() + at, text.data() + text.size(), number);
        // Spellings such as "inf" can parse as numbers, hence the second test.
        if (error != std::errc{} || !std::isfinite(number)) {
            throw SvgError(fmt::format("'{}' is not a list of numbers", text));
        }
        numbers.push_back(number);
        // Goes on from where the number ended, so a separator is optional: "3-4" gives 3 and -4.
        at = text.find_first_not_of(Separators, end - text.data());
    }
    return numbers;
}

}  // namespace Engine
