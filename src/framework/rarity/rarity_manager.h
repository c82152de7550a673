#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/rarity/rarity_rates.h"

namespace Korvane {

/// Ranks the game's rarities by their place in `rarities`, finds them by name, and keeps named families of weights.
class RarityManager final : public Component {
public:
    struct WeightedFamily {
        void Describe(Fields& f);

        std::string Key;
        RarityRates Weights;
    };

    struct WeightedRarity {
        void Describe(Fields& f);

        Ref<RaritySO> Rarity;
        float Value = 0;
    };

    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    /// Lowest first.
    const std::vector<Ref<RaritySO>>& Rarities() const { return _rarities; }

    /// None for an unknown name.
    Ref<RaritySO> GetRarity(const std::string& name) const;

    /// The family's rarities as a fresh race ranks them; empty for an unknown family.
    std::vector<Ref<RaritySO>> GetDropPriority(const std::string& key) const;
    /// 0 for an unknown family or rarity.
    float GetRarityWeight(const std::string& key, Ref<RaritySO> rarity) const;
    /// Null for an unknown family.
    const RarityRates* GetWeights(const std::string& key) const { return _weightedDict.Find(key); }

private:
    void OnWake() override;

    std::vector<Ref<RaritySO>> _rarities;
    std::vector<WeightedFamily> _weights;
    OrderedMap<std::string, RarityRates> _weightedDict;
    OrderedMap<std::string, Ref<RaritySO>> _raritiesDict;
};

}  // namespace Korvane
