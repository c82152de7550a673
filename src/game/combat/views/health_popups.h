#pragma once

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class SetText;

/// What the two spawners of floating numbers share.
class NumberPopupSpawner : public Component {
public:
    void Describe(Fields& f) override;

protected:
    /// Shows the size of `value`, without its sign, at `offset` from the spawn point.
    Ref<SetText> Spawn(Ref<SetText> original, float value, Vec2 offset) const;
    void MarkCritical(SetText& popup, float textSize) const;

    Color _hitColor;
    Color _healColor;

private:
    Ref<SceneObject> _spawnPoint;
    Color _hitCritColor;
    Ref<SceneObject> _critVFX;
    Ref<SceneObject> _critSpawnpoint;
};

/// Floats a fighter's hits and heals over it, scattered within `range`.
class HealthPopupSpawner final : public NumberPopupSpawner {
public:
    void Describe(Fields& f) override;

    Ref<SetText> SpawnPopup(float value) const;
    void OnHit(float amount, bool isCrit) const;
    void OnHeal(float amount) const;

private:
    Ref<SetText> _popupPrefab;
    float _range = 0;
    float _textSize = 60;
    float _critTextSize = 90;
};

/// Floats a signed change of health right at its spawn point, in fixed sizes.
class HitPopupSpawner final : public NumberPopupSpawner {
public:
    void Describe(Fields& f) override;

    void OnHealthChanged(float amount, bool isCrit) const;

private:
    Ref<SetText> _popup;
};

}  // namespace Korvane
