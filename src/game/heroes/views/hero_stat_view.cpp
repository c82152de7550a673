#include "game/heroes/views/hero_stat_view.h"

#include <cmath>

#include "engine/data/fields.h"
#include "engine/localization/number_text.h"
#include "engine/text/rich_text.h"
#include "engine/ui/label.h"

namespace Korvane {

void HeroStatView::Describe(Fields& f) {
    // Turns a stat into localized text and, when a second value differs, appends the gain in rich
    // text colour.
    f("Type", Type);
    f("percentage", _percentage);
    f("value", _value);
    f("futurValueColor", _futurValueColor);
}

std::string HeroStatView::Stringify(float value) const {
    // In the default rounding mode a tie goes to the even tenth: 1.25 becomes 12.5, then 12, then
    // 1.2.
    const auto tenths = [](float number) { return LocalizeNumber(ToString(std::nearbyint(number * 10) / 10)); };
    // The percentage is scaled before it is rounded, so 0.256 keeps its tenth as 25.6.
    return _percentage ? LocalizePercent(tenths(value * 100)) : tenths(value);
}

void HeroStatView::Set(float current) { _value->SetText(Stringify(current)); }

void HeroStatView::Set(float current, float futur) {
    std::string text = Stringify(current);
    if (futur - current != 0) {
        text += " <color=#" + HexDigits(_futurValueColor) + "> +" + Stringify(futur - current) + "</color>";
    }
    _value->SetText(std::move(text));
}

}  // namespace Korvane
