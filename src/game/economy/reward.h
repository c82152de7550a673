#pragma once

#include <memory>
#include <vector>

#include "engine/data/described.h"
#include "engine/render/sprite.h"
#include "framework/korvane.h"

namespace Engine {
class SceneObject;
}

namespace Korvane {

class ItemSO;
class RaritySO;
class RewardManager;

/// Anything that the game grants, always held by `shared_ptr` and always granted through the `RewardManager`.
///
/// A reward from data is used again and again: change the amount of a `Clone`, never its own.
class Reward : public Record, public std::enable_shared_from_this<Reward> {
public:
    explicit Reward(Sprite iconOverride = {}) : _iconOverride(iconOverride) {}

    void Describe(Fields& f) override;

    /// What it shows. A reward that is still to be drawn has none.
    virtual Ref<ItemSO> Item() const = 0;
    virtual double Amount() const = 0;
    virtual void SetAmount(double amount) = 0;
    virtual Ref<RaritySO> Rarity() const = 0;

    /// Whether the reward popup lists it.
    virtual bool Displayable() const { return true; }

    /// Empty without a rarity.
    virtual Sprite Background() const;

    /// Celebrates a claim already made, starting from `parent`, which may be null.
    virtual void Anim(SceneObject* parent) = 0;

    /// Adds what is really granted to the manager's pending list: itself, unless it stands for others.
    virtual void AddReward(RewardManager& manager);

    /// The grant itself. It must not start another claim.
    virtual void Claim() = 0;
    virtual std::shared_ptr<Reward> Clone() const = 0;

    /// Empty with neither an override nor an item.
    Sprite Icon() const;

protected:
    Sprite _iconOverride;
};

using RewardList = std::vector<std::shared_ptr<Reward>>;

/// The tile on which an item of that rarity is shown; empty without one.
Sprite ItemBackground(const RaritySO* rarity);

}  // namespace Korvane
