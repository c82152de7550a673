#pragma once

#include <string>

#include "engine/localization/localization.h"
#include "engine/render/sprite.h"
#include "game/effects/effect_action.h"

namespace Korvane {

class EffectView;

/// A status effect: a tree of actions that runs on a fighter, with a stack count and an icon.
///
/// It has no timer of its own and lasts until its tree ends. Instances are pooled, and held by an `Effectable`.
class Effect final : public Component {
public:
    void Describe(Fields& f) override;

    std::string LocalizedDescription() const { return Translate(_localizationKey); }

    int Stack() const { return _stack; }
    void SetStack(int stack);
    void RemoveStack(int amount) { SetStack(std::max(_stack - amount, 0)); }

    /// Shows its icon, if it has one, under `container`.
    void Display(Ref<EffectView> viewPrefab, SceneObject& container);

    void Play(Character& source, Character& target, Callback onEnd);

    /// Cleans the tree up and starts it again, without ending the effect.
    void Restart(int stack);

    /// Ends it before its tree does.
    void Stop();
    void CleanUp();

    /// Shared by every instance of one template.
    std::string GUID;
    Sprite Icon;
    /// A note for designers.
    std::string Description;

    /// Applied again, it adds to its stacks, or else replaces itself; with neither, the fighter carries two.
    bool Stackable = false;
    bool Overridable = false;
    /// Adding to or multiplying its stacks restarts the tree.
    bool RestartOnApply = false;

    Ref<EffectView> View;

    /// Carries the change of the stack count.
    Event<int> onStackUpdate;

private:
    Routine Run();

    TextKey _localizationKey;
    Ref<EffectAction> _action;

    int _stack = 0;
    SharedEffectData _data;
    Callback _onEnd;
};

}  // namespace Korvane
