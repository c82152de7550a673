/*
 * Counts the videos watched through a button, saving each new count, and disables the button at
 * the limit. The count is read back on waking, so a limit reached in an earlier session still
 * holds.
 */
#include "game/shop/limited_rv.h"

#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "game/run/saved_count.h"
#include "game/shop/rv_button.h"

namespace Korvane {

void LimitedRV::Describe(Fields& f) {
    f("id", _id, NotEmpty);
    f("button", _button);
    f("Limit", Limit, NonNegative);
}

void LimitedRV::OnReward(bool watched) {
    // A video that was not watched leaves the count alone.
    if (!watched) return;
    Prefs::SetInt(SaveKey(), ++AmountWatched);
    if (AmountWatched >= Limit) _button->Button->SetInteractable(false);
}

void LimitedRV::Reset() {
    Prefs::Delete(SaveKey());
    AmountWatched = 0;
    _button->Button->SetInteractable(true);
}

void LimitedRV::OnWake() {
    _button->onReward.Add(this, &LimitedRV::OnReward);
    AmountWatched = SavedCount(SaveKey());
    _button->Button->SetInteractable(AmountWatched < Limit);
}

}  // namespace Korvane
