#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A character or an inline picture, with the style that the tags around it give.
struct Symbol {
    char32_t character = 0;
    /// An index into `RichText::sprites`, or -1 for a character.
    int sprite = -1;
    /// Relative to the size of the whole text.
    float scale = 1;
    /// None where no tag sets it.
    std::optional<Color> color;
};

/// A text with its tags read.
///
/// `<color=#rrggbb>` (or `#rrggbbaa`), `<size=70%>` and `<uppercase>` nest, and hold until their closing tag or the
/// end. `<sprite=icons/coin>` sets a picture in the line; `<sprite="any sheet" name=Arrow>` means `inline/arrow`.
/// Anything else between angle brackets is shown as written.
struct RichText {
    std::vector<Symbol> symbols;
    std::vector<std::string> sprites;

    static RichText Parse(std::string_view markup, bool uppercase = false);

    /// Reads no tags: for what the player typed.
    static RichText Verbatim(std::string_view text);

    /// The characters alone.
    std::string Plain() const;
};

/// What is wrong with the first `<sprite>` tag in `markup` that names no drawing, if one does.
std::optional<std::string> FindSpriteProblem(std::string_view markup);

/// "RRGGBB", as a `<color=#...>` tag takes it.
std::string HexDigits(Color color);

/// `text` inside a `<color>` tag.
std::string Colored(std::string_view text, Color color);

}  // namespace Engine
