/*
 * Writes the whole list of active perks to the prefs each time PerkSystem adds one, and hands the
 * stored text back to it on load. The key is built in OnWake, so saving and loading must come
 * after that.
 */
#include "game/perks/perk_system_saver.h"

#include "engine/data/fields.h"
#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "game/perks/perk_system.h"

namespace Korvane {

void PerkSystemSaver::Describe(Fields& f) { f("saveName", _saveName, NotEmpty); }

void PerkSystemSaver::OnEnable() { Singleton::Get<PerkSystem>()->onPerkAdded.Add(this, &PerkSystemSaver::Save); }

void PerkSystemSaver::OnDisable() {
    // The system may be gone by the time this is disabled.
    if (const Ref<PerkSystem> system = Singleton::Get<PerkSystem>()) system->onPerkAdded.RemoveAll(this);
}

void PerkSystemSaver::Save() { Prefs::SetString(_savePath, Singleton::Get<PerkSystem>()->CreateJSON()); }

void PerkSystemSaver::Load() { Singleton::Get<PerkSystem>()->LoadSave(Prefs::GetString(_savePath)); }

void PerkSystemSaver::Load(const PerkData& data) {
    Singleton::Get<PerkSystem>()->LoadSave(data, Prefs::GetString(_savePath));
}

}  // namespace Korvane
