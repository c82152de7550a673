/*
 * Covers a feature until the player gets past a given level, then reveals it with an animation.
 * `OnStart` either removes the cover or hides the feature and listens for completed levels. The
 * unlock itself only sets a flag, and the reveal waits until this object is next enabled.
 */
#include "game/home/level_unlock.h"

#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/label.h"
#include "framework/tools/singleton.h"
#include "game/run/level_manager.h"

namespace Korvane::Levels {

namespace {

LevelManager& Levels() { return *Singleton::Get<LevelManager>(); }

}  // namespace

void LevelUnlock::Describe(Fields& f) {
    f("unlockLevel", _unlockLevel, NonNegative);
    f("unlockText", _unlockText, Required);
    f("level", _level, Required);
    f("animator", _animator, Required);
    f("toHide", _toHide);
}

void LevelUnlock::OnStart() {
    // The comparison is strict: with `_unlockLevel` at 3, the cover goes once level 4 is unlocked.
    if (Levels().LevelUnlocked() > _unlockLevel) {
        Owner().SetActive(false);
        return;
    }
    for (const Ref<SceneObject>& hidden : _toHide) hidden->SetActive(false);
    _level->SetText(Translate(_unlockText, _unlockLevel));
    Levels().onLevelCompleted.Add(this, &LevelUnlock::OnLevelComplete);
}

void LevelUnlock::OnLevelComplete() {
    if (Levels().IsNewLevel && Levels().LevelUnlocked() > _unlockLevel) Unlock();
}

void LevelUnlock::Unlock() {
    // One unlock is enough, so later completions need not be heard.
    Levels().onLevelCompleted.Remove(this, &LevelUnlock::OnLevelComplete);
    _isUnlocked = true;
}

void LevelUnlock::OnEnable() {
    if (!_isUnlocked) return;
    _animator->SetBool("Unlock", true);
    // The cover stays active while the animation plays, and then gives way to what it hid.
    Tweens::Delay(this, RevealSeconds, [this] {
        for (const Ref<SceneObject>& hidden : _toHide) hidden->SetActive(true);
        Owner().SetActive(false);
    }).OnRealTime();
}

}  // namespace Korvane::Levels
