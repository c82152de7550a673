#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Korvane {

class Character;

/// What a tree of actions runs with.
struct EffectData {
    static std::shared_ptr<EffectData> Make(Ref<Character> source, Ref<Character> target, int stack = 1) {
        return std::make_shared<EffectData>(EffectData{source, target, stack});
    }

    static const EffectData Default;

    /// On whose behalf it runs.
    Ref<Character> Source;
    /// From whom its targets are chosen; for a status effect, the fighter that carries it.
    Ref<Character> Target;
    int Stack = 1;
};

inline const EffectData EffectData::Default;

/// A whole tree shares one record, so a change of its stack count reaches every action.
using SharedEffectData = std::shared_ptr<EffectData>;

/// One step of whatever happens in a fight: an item's play, an enemy's move or a status effect.
class EffectAction : public Component {
public:
    virtual Routine Play(SharedEffectData data) = 0;

    /// Takes back the listeners and modifiers that it left in place. Whoever plays a tree calls this on its root.
    virtual void Cleanup() {}
};

/// An action with a number that texts can show.
class IEffectValue {
public:
    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;

    /// The number as it would come out for `character`, which may be null.
    virtual std::string ValueToString(const Character* character) const = 0;

protected:
    ~IEffectValue() = default;
};

/// Fills the placeholders of `format` with `values`, in order, as they come out for `character`.
std::string FillInValues(std::string_view format, const std::vector<Ref<IEffectValue>>& values,
                         const Character* character);

}  // namespace Korvane
