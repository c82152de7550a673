#pragma once

#include <optional>
#include <string>

#include "engine/localization/localization.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painting.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Text in its object's rectangle: a literal `text`, or the translation of a `key`, which follows the language.
///
///     Label: {key: play, size: 64, minSize: 30, outline: 0.13, shadow: 0.06}
///     Label: {text: "12 <sprite=currencies/gold>", font: Bold, wrap: true, align: Left, verticalAlign: Top}
///
/// With a `minSize` it shrinks from `size` until it fits. `outline` and `shadow` are fractions of the size, in
/// `outlineColor`. Other keys: `color`, `lineSpacing`, `uppercase`, and `tags: false` to show tags as written (see
/// `RichText`). A rectangle without width or height sets no limit that way. Touches pass through a label.
class Label final : public Graphic {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// With its tags.
    const std::string& Text() const;

    /// Replaces the key too. Costs next to nothing when the text stays the same.
    void SetText(std::string text);
    void SetKey(TextKey key);

    /// What the player reads.
    std::string PlainText() const { return Parsed().Plain(); }

    /// Whether the text runs out of the rectangle, or has a word cut in two, even at its least size.
    bool IsClipped() const { return !Arranged().fits; }

    float FontSize() const { return _style.size; }
    /// The least size at which any of its letters is drawn, after shrinking to fit and `<size>` tags.
    float ShownSize() const;
    void SetFontSize(float size);

    /// Makes it take the largest size from `min` to `max` that fits, whatever its font size. Zeros turn that off.
    void SetSizeRange(float min, float max);

    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    void SetReadsTags(bool readsTags);

    void Draw(Painter& painter) const override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

private:
    void FollowLanguage();
    void TextChanged();
    void StyleChanged();
    TextStyle Style() const;
    const RichText& Parsed() const;
    const TextLayout& Arranged() const;

    std::string _text;
    TextKey _key;
    TextStyle _style;
    TextInk _ink;
    float _maxSize = 0;
    bool _uppercase = false;
    bool _readsTags = true;
    bool _followsLanguage = false;

    // Each is worked out when it is first needed after a change.
    mutable std::optional<RichText> _parsed;
    mutable std::optional<TextLayout> _arranged;
    mutable Vec2 _arrangedFor;
    mutable std::optional<Vec2> _fullSize;
};

}  // namespace Engine
