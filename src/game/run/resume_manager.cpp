/*
 * Keeps a saved flag in step with the run: a started level sets it, and an end screen or the
 * return home clears it. If the flag is still set at the next start, the resume popup opens.
 */
#include "game/run/resume_manager.h"

#include "engine/prefs/prefs.h"
#include "framework/tools/singleton.h"
#include "framework/views/popup.h"
#include "game/run/game_manager.h"
#include "game/run/game_state_machine.h"
#include "game/run/level_manager.h"

namespace Korvane {

void ResumeManager::Describe(Fields& f) { f("menuResume", _menuResume); }

bool ResumeManager::CanResume() { return Prefs::GetBool(SAVE_RESUME); }

void ResumeManager::SetCanResume(bool value) { Prefs::SetBool(SAVE_RESUME, value); }

void ResumeManager::OnWake() { Singleton::Set(this); }

void ResumeManager::OnStart() {
    Singleton::Get<GameManager>()->onReturnToHome.Add(this, &ResumeManager::OnGameReset);
    Singleton::Get<LevelManager>()->onLevelStarted.Add(this, &ResumeManager::OnLevelStarted);
    Singleton::Get<GameStateMachine>()->onStateChanged.Add(this, &ResumeManager::OnStateChanged);

    if (!CanResume()) return;
    _menuResume->Open();
    // Cleared as soon as the offer is made, so it is not repeated unless a level starts again.
    SetCanResume(false);
}

void ResumeManager::OnStateChanged() {
    if (Singleton::Get<GameStateMachine>()->IsEndScreen()) SetCanResume(false);
}

}  // namespace Korvane
