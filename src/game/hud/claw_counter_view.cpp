/*
 * Rewrites the number of claws and punches the icon each time the claw manager reports a change.
 */
#include "game/hud/claw_counter_view.h"

#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/claw/claw_manager.h"

namespace Korvane {

void ClawCounterView::Describe(Fields& f) {
    f("counter", _counter);
    f("icon", _icon);
}

void ClawCounterView::OnWake() {
    Singleton::Get<ClawManager>()->onClawsCountChanged.Add(this, &ClawCounterView::OnClawsCountChanged);
}

void ClawCounterView::OnClawsCountChanged() {
    _counter->SetText(ToString(Singleton::Get<ClawManager>()->ClawAmount()));
    // Ends a punch still running, which puts the icon back to its own size. Otherwise quick
    // changes would punch it from a swollen scale.
    Tweens::Complete(_icon->Owner());
    Tweens::PunchScale(_icon->Owner(), 0.1f, 0.5f, 1);
}

}  // namespace Korvane
