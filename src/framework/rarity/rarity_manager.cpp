/*
 * Holds the rarities and the named families of weights, and answers questions about them. Loading
 * indexes both lists by name and reports duplicates; waking then ranks the rarities. The getters
 * treat an unknown name as having nothing, without raising an error.
 */
#include "framework/rarity/rarity_manager.h"

#include "engine/data/fields.h"
#include "framework/rarity/rarity_so.h"
#include "framework/tools/singleton.h"

namespace Korvane {

void RarityManager::WeightedFamily::Describe(Fields& f) {
    f("Key", Key, NotEmpty);
    f("Weights", Weights);
}

void RarityManager::WeightedRarity::Describe(Fields& f) {
    f("Rarity", Rarity);
    f("Value", Value, NonNegative);
}

void RarityManager::Describe(Fields& f) {
    f("rarities", _rarities, NotEmpty);
    f("weights", _weights);
}

void RarityManager::OnLoaded(Fields& f) {
    for (const Ref<RaritySO>& rarity : _rarities) {
        if (!rarity) continue;
        if (_raritiesDict.Contains(rarity->Name)) f.Error("rarities", "has two called " + rarity->Name);
        _raritiesDict[rarity->Name] = rarity;
    }
    for (const WeightedFamily& family : _weights) {
        if (_weightedDict.Contains(family.Key)) f.Error("weights", "has two families called " + family.Key);
        _weightedDict[family.Key] = family.Weights;
    }
}

void RarityManager::OnWake() {
    // A manager that is not accepted as the singleton leaves the ranking alone.
    if (!Singleton::Set(this)) return;
    // The place in the list is the rank: the first rarity gets 0, the next 1.
    for (int i = 0; i < Count(_rarities); ++i) _rarities[i]->Order = i;
}

Ref<RaritySO> RarityManager::GetRarity(const std::string& name) const {
    const Ref<RaritySO>* rarity = _raritiesDict.Find(name);
    return rarity ? *rarity : Ref<RaritySO>();
}

std::vector<Ref<RaritySO>> RarityManager::GetDropPriority(const std::string& key) const {
    const RarityRates* weights = GetWeights(key);
    // An unknown family is ordered as one without rates.
    return OrderedRarities(weights ? *weights : RarityRates());
}

float RarityManager::GetRarityWeight(const std::string& key, Ref<RaritySO> rarity) const {
    const RarityRates* weights = GetWeights(key);
    const float* weight = weights ? weights->Find(rarity) : nullptr;
    // An unknown family, an unlisted rarity and a weight of 0 all read as 0, so callers cannot
    // tell them apart.
    return weight ? *weight : 0;
}

}  // namespace Korvane
