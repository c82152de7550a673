#pragma once

#include <string>
#include <vector>

#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "game/effects/effect_action.h"

namespace Korvane {

class ActionView;

/// One move of an enemy: an effect action, with the icon and the texts that announce it.
///
/// The placeholders of both texts are filled with the values of the actions on and below the action's object.
class EnemyActionSequencer final : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    void Initialize(Character& character);
    bool CanRun() const { return !RunOnce || _runs == 0; }

    void Announce(ActionView& view) const;
    /// Lends the fighter, without a word, what this move's effects on itself will give it. See `BuffAction::Foresee`.
    void Foresee(Character& self, const Object& lender) const;

    /// The sentence on the enemy's card.
    std::string Description() const { return GetDescription(Translate(_localizationKey)); }
    /// The few characters beside the icon.
    std::string Format() const { return GetDescription(_stackFormat); }
    std::string GetDescription(std::string_view format) const;

    Routine Play(SharedEffectData data);
    void Cancel();

    /// Once in a life.
    bool RunOnce = false;
    Sprite Icon;

private:
    void OnEnable() override;

    std::string _stackFormat;
    /// A note for designers.
    std::string _description;
    TextKey _localizationKey;
    Ref<EffectAction> _action;

    std::vector<Ref<IEffectValue>> _values;
    int _runs = 0;
    Ref<Character> _character;
};

}  // namespace Korvane
