#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/tools/buffers.h"
#include "game/economy/currency_price.h"
#include "game/talents/talent.h"

namespace Korvane {

class LinearTalentTreeView;

/// A line of talents bought one after the other: step L applies the talent at index L of `Talents` and costs the
/// price of `UpgradePrice` at L.
///
/// `Upgrade` neither pays nor asks whether the player can: the step's buy button pays first.
class LinearTalentTree {
public:
    using DataFactory = std::function<std::shared_ptr<Talents::Data>()>;

    void Describe(Fields& f);

    /// Takes `data` and applies the talents of the first `level` steps to it, `MaxLevel` at most.
    void Initialize(std::shared_ptr<Talents::Data> data, int level);

    /// Buys the next step. At the top it does nothing.
    void Upgrade();

    bool CanUpgrade() const { return Level < MaxLevel && GetPrice(Level).CanBuy(); }
    CurrencyPrice GetPrice(int level) const { return UpgradePrice.GetPrice(level); }
    const TalentSO& operator[](int level) const { return *Talents[level]; }

    SequentialBuffer<Ref<TalentSO>> Talents;
    CurrencyPriceScaling UpgradePrice;
    int MaxLevel = 1;
    /// Carries the new level.
    Event<int> onLevelUnlock;
    /// The steps bought.
    int Level = 0;
    std::shared_ptr<Talents::Data> Data;
};

/// A scene component that holds a talent track, saves its level under `saveKey` and fills its view.
class ALinearTalentTreeBehaviour : public Component {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    void Upgrade() { _talentTree.Upgrade(); }

    const LinearTalentTree& Tree() const { return _talentTree; }
    LinearTalentTree& Tree() { return _talentTree; }
    bool CanUpgrade() const { return _talentTree.CanUpgrade(); }
    int Level() const { return _talentTree.Level; }
    int MaxLevel() const { return _talentTree.MaxLevel; }
    Event<int>& onLevelUnlock() { return _talentTree.onLevelUnlock; }
    const TalentSO& operator[](int level) const { return _talentTree[level]; }

protected:
    /// A fresh object for the talents to act on.
    virtual std::shared_ptr<Talents::Data> DataConstructor() const = 0;
    void OnWake() override;

    LinearTalentTree _talentTree;

private:
    void Initialize();
    void OnLevelUnlock(int level);

    std::string _saveKey;
    Ref<LinearTalentTreeView> _view;
};

/// The same, with the kind of data that its talents act on.
template <class T>
class LinearTalentTreeBehaviour : public ALinearTalentTreeBehaviour {
public:
    /// None before it has woken.
    std::shared_ptr<T> GetData() const { return std::dynamic_pointer_cast<T>(_talentTree.Data); }
};

/// The player's talents, which every spawned hero fights with. Its price comes from the remote configuration.
class PlayerTalentTree final : public LinearTalentTreeBehaviour<TalentData> {
protected:
    std::shared_ptr<Talents::Data> DataConstructor() const override;
    void OnWake() override;
};

}  // namespace Korvane
