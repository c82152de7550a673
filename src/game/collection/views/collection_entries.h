#pragma once

#include "game/collection/views/collection_view.h"
#include "game/perks/perk_instance.h"

namespace Korvane {

class MoxItem;
class MoxItemView;
class PerkView;

/// The entry of a tank item, named by its template.
class ItemCollectionView final : public CollectionView<Ref<MoxItem>> {
public:
    void Describe(Fields& f) override;

private:
    void OnLocked() override;
    void OnUnLocked() override;
    void OnClaimed() override { OnUnLocked(); }

    Ref<MoxItemView> _itemView;
};

/// The entry of a perk.
class PerkCollectionView final : public CollectionView<PerkInstance> {
public:
    void Describe(Fields& f) override;

private:
    void OnLocked() override;
    void OnUnLocked() override;
    void OnClaimed() override { OnUnLocked(); }

    Ref<PerkView> _perkView;
};

}  // namespace Korvane
