#include "framework/realtime/real_time.h"

#include "engine/core/utc_text.h"
#include "engine/prefs/prefs.h"
#include "framework/realtime/saved_time.h"
#include "framework/tools/singleton.h"

namespace Korvane {

bool RealTime::IsFirstConnection() { return Singleton::Get<RealTime>()->_firstConnection; }

UtcTime RealTime::LastConnection() { return Singleton::Get<RealTime>()->_lastConnection; }

void RealTime::OnWake() { Singleton::Set(this); }

void RealTime::OnEnable() {
    // Only a save with no connection at all is new: one that cannot be read was a connection all the same, and as
    // a first launch it would reset every scheduler and hand out again what was taken today.
    _firstConnection = !Prefs::All().contains(SAVE);
    _lastConnection = FindSavedTime(SAVE).value_or(Time::UtcNow());
    // A game that is killed is never disabled, and every start would count as the first.
    SaveConnection();
}

void RealTime::SaveConnection() { Prefs::SetString(SAVE, ToWholeSecondsText(Time::UtcNow())); }

}  // namespace Korvane
