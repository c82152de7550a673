#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class Character;
class Effect;
class EffectView;

/// Holds a fighter's status effects, and decides what applying one a second time means.
class Effectable final : public Component {
public:
    void Describe(Fields& f) override;

    /// The oldest first.
    const std::vector<Ref<Effect>>& Effects() const { return _effects; }

    /// The first active effect with that `GUID`, or none.
    Ref<Effect> Find(std::string_view guid) const;

    /// `effect` is a template. A dead fighter takes none. To let it be missed or dodged, go through `CombatHelper`.
    void AddEffect(Character& source, Character& target, Ref<Effect> effect, int stack);

    static void SetStack(Effect& effect, int stack);
    void MultiplyEffectStack(std::string_view guid, float multiplier);

    /// The effect runs on until its tree sees the count at 0.
    void RemoveEffectStack(std::string_view guid, int amount);

    void RemoveEffect(std::string_view guid);

    /// Lets go of an effect that has ended.
    void RemoveEffect(Effect& effect);

    void Clear();

private:
    Ref<EffectView> _viewPrefab;
    Ref<SceneObject> _effectsContainer;
    std::vector<Ref<Effect>> _effects;
};

}  // namespace Korvane
