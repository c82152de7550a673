/*
 * Counts uses in the preferences and hides the object at each check that finds the count at or
 * above the limit.
 */
#include "framework/widgets/limited_view.h"

#include <climits>

#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"

namespace Korvane {

void LimitedView::Describe(Fields& f) {
    f("GUID", GUID, NotEmpty);
    f("limit", _limit, NonNegative);
}

void LimitedView::HideIfOverLimit() {
    if (pp_limit() >= _limit) Owner().SetActive(false);
}

void LimitedView::Increase() {
    // The clamp keeps the addition from overflowing at `INT_MAX`.
    Prefs::SetInt(GUID, std::min(pp_limit(), INT_MAX - 1) + 1);
    HideIfOverLimit();
}

void LimitedView::Reset() { Prefs::SetInt(GUID, 0); }

int LimitedView::pp_limit() const { return Prefs::GetInt(GUID); }

}  // namespace Korvane
