/*
 * Writes the translated word for a wave, the current fight wave and the level's number of rooms,
 * on each enable and, if `updatable`, at each wave's start.
 */
#include "game/hud/current_wave_ui.h"

#include "engine/data/fields.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/run/level_manager.h"
#include "game/run/wave_manager.h"

namespace Korvane {

void CurrentWaveUI::Describe(Fields& f) {
    f("text", _text);
    f("prefix", _prefix);
    f("updatable", _updatable);
    f("waveLocalizedKey", _waveLocalizedKey);
}

void CurrentWaveUI::UpdateWave() {
    const int wave = Singleton::Get<WaveManager>()->FightWave();
    const int waves = Singleton::Get<LevelManager>()->LevelData().GetRoomCount();
    // Only the word is translated; its place before the numbers is the same in every language.
    _text->SetText(FillIn("{0} {1}/{2}", Translate(_waveLocalizedKey), wave, waves));
}

void CurrentWaveUI::OnWake() {
    if (_updatable) Singleton::Get<WaveManager>()->onWaveStarted.Add(this, &CurrentWaveUI::UpdateWave);
}

}  // namespace Korvane
