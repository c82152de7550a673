/*
 * Derives what it draws from text and style in stages: the parsed text, its full size, and its
 * arrangement in the present rectangle. Each stage is made on first demand and kept until a setter
 * drops it; a change of text drops all three, a change of style keeps the parsed text. Both kinds
 * of change also ask for a new layout, because the preferred size may differ.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/core/per_game.h"
#include "engine/data/fields.h"
#include "engine/render/painter.h"

namespace Engine {

void Label::Describe(Fields& f) {
    Graphic::Describe(f);
    f("text", _text);
    f("key", _key);
    f("font", _style.font);
    f("size", _style.size, Positive);
    f("minSize", _style.minSize, NonNegative);
    f("lineSpacing", _style.lineSpacing, Positive);
    f("wrap", _style.wrap);
    f("align", _style.align);
    f("verticalAlign", _style.verticalAlign);
    f("uppercase", _uppercase);
    f("tags", _readsTags);
    f("outline", _ink.outline, Between(0, 0.5));
    f("shadow", _ink.shadow, Between(0, 0.5));
    f("outlineColor", _ink.outlineColor);
}

void Label::OnLoaded(Fields& f) {
    // Loading fills `_key` directly, without `SetKey`, so the subscription has to be made here.
    if (!_key.empty()) FollowLanguage();
    if (const std::optional<std::string> problem = FindSpriteProblem(_text)) f.Error(*problem);
}

const std::string& Label::Text() const {
    const std::string* translation = _key.empty() ? nullptr : PerGame<Localization>().Find(_key);
    // Looked up at each call, so a change of language only needs to drop the parsed text. A key
    // without a translation falls back to `_text`.
    return translation ? *translation : _text;
}

void Label::SetText(std::string text) {
    // With a key set, even equal text must go on, or the label would keep following the language.
    if (_key.empty() && text == _text) return;
    _key = {};
    _text = std::move(text);
    TextChanged();
}

void Label::SetKey(TextKey key) {
    // Must come before the key is moved away. The result stays behind as the fallback for `Text`.
    _text = Translate(key);
    _key = std::move(key);
    FollowLanguage();
    TextChanged();
}

void Label::SetFontSize(float size) {
    _style.size = size;
    StyleChanged();
}

void Label::SetSizeRange(float min, float max) {
    _style.minSize = min;
    _maxSize = max;
    StyleChanged();
}

void Label::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    _style.align = horizontal;
    _style.verticalAlign = vertical;
    StyleChanged();
}

void Label::SetReadsTags(bool readsTags) {
    // Setting the same value again costs nothing, so callers may repeat it at each refresh.
    if (std::exchange(_readsTags, readsTags) != readsTags) TextChanged();
}

void Label::Draw(Painter& painter) const {
    if (color.a <= 0) return;
    TextInk ink = _ink;
    ink.color = color;
    PaintText(painter, Parsed(), Arranged(), _style.font, ink, Owner().LocalRect().min);
}

float Label::PreferredWidth() const {
    if (!_fullSize) _fullSize = TextLayout::Measure(Parsed(), Style());
    return _fullSize->x;
}

float Label::PreferredHeight(float width) const {
    // `PreferredWidth` must stay the first operand: it fills `_fullSize`, which the unwrapped
    // branch reads. Text 300 wide in a width of 200 is measured again if it wraps, and otherwise
    // keeps its full height.
    const bool wraps = PreferredWidth() > width && _style.wrap;
    return wraps ? TextLayout::Measure(Parsed(), Style(), width).y : _fullSize->y;
}

void Label::FollowLanguage() {
    // Subscribes once and stays subscribed, even after `SetText` clears the key.
    if (std::exchange(_followsLanguage, true)) return;
    PerGame<Localization>().onLanguageChanged.Add(this, &Label::TextChanged);
}

void Label::TextChanged() {
    _parsed.reset();
    StyleChanged();
}

void Label::StyleChanged() {
    _arranged.reset();
    _fullSize.reset();
    InvalidateLayout(Owner());
}

TextStyle Label::Style() const {
    TextStyle style = _style;
    if (_maxSize > 0) style.size = _maxSize;
    return style;
}

const RichText& Label::Parsed() const {
    // Verbatim text also skips `_uppercase`.
    if (!_parsed) _parsed = _readsTags ? RichText::Parse(Text(), _uppercase) : RichText::Verbatim(Text());
    return *_parsed;
}

float Label::ShownSize() const {
    const std::vector<TextLayout::Placed>& placed = Arranged().placed;
    if (placed.empty()) return _style.size;
    float least = placed.front().size;
    for (const TextLayout::Placed& symbol : placed) least = std::min(least, symbol.size);
    return least;
}

const TextLayout& Label::Arranged() const {
    // The rectangle can change without a call to any setter here, so its size is compared at each
    // use.
    if (!_arranged || _arrangedFor != Owner().Size()) {
        _arrangedFor = Owner().Size();
        _arranged = TextLayout::Arrange(Parsed(), Style(), _arrangedFor);
    }
    return *_arranged;
}

}  // namespace Engine
