#pragma once

#include <vector>

#include "engine/core/collections.h"
#include "engine/core/random.h"
#include "engine/data/fields.h"
#include "framework/korvane.h"

namespace Korvane {

/// Draws values without putting them back, each of those left being as likely as any other.
template <class T>
class Dropper {
public:
    virtual ~Dropper() = default;

    virtual std::vector<T> GetDropables() const = 0;

    /// Fewer than `amount` when the pool runs out.
    virtual std::vector<T> Drop(int amount) {
        return DrawFrom(GetDropables(), amount,
                        [](std::vector<T>& left) { return left.begin() + Random::Range(0, Count(left)); });
    }

protected:
    /// `pick` points at the next value among those left.
    template <class Pick>
    static std::vector<T> DrawFrom(std::vector<T> pool, int amount, Pick pick) {
        std::vector<T> drawn;
        while (Count(drawn) < amount && !pool.empty()) {
            const auto picked = pick(pool);
            drawn.push_back(std::move(*picked));
            pool.erase(picked);
        }
        return drawn;
    }
};

/// Rolls one of its `drops`, with odds that follow their weights. The roll is a whole number, so weights should be too.
template <class T>
class DropperWithWeight {
public:
    struct WeightedDrop {
        void Describe(Fields& f) {
            f("Drop", Drop);
            f("Weight", Weight, NonNegative);
        }

        T Drop{};
        float Weight = 0;
    };

    void Describe(Fields& f) { f("drops", _drops); }

    /// An empty `T` when nothing has any weight.
    T Roll() const {
        float total = 0;
        for (const WeightedDrop& drop : _drops) total += drop.Weight;
        auto roll = static_cast<float>(Random::Range(0, CeilToInt(total)));

        std::vector<WeightedDrop> drops = _drops;
        Random::Shuffle(drops);
        for (const WeightedDrop& drop : drops) {
            if (roll < drop.Weight) return drop.Drop;
            roll -= drop.Weight;
        }
        return T{};
    }

private:
    std::vector<WeightedDrop> _drops;
};

/// Rolls one of several templates of tank shapes.
using TankShapeDropper = DropperWithWeight<Ref<SceneObject>>;

}  // namespace Korvane
