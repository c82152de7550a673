/*
 * Fills in what differs between item and perk entries. A locked one gets only its icon, which the
 * base class has already tinted black, while a found or claimed one passes its content on to the
 * item or perk view.
 */
#include "game/collection/views/collection_entries.h"

#include "game/claw/mox_item.h"
#include "game/hud/mox_item_view.h"
#include "game/perks/perk_so.h"
#include "game/perks/views/perk_view.h"

namespace Korvane {

void ItemCollectionView::Describe(Fields& f) {
    CollectionView::Describe(f);
    f("itemView", _itemView, Required);
}

void ItemCollectionView::OnLocked() { _icon->SetSprite(Content->Icon); }

void ItemCollectionView::OnUnLocked() { _itemView->Initialize(*Content); }

void PerkCollectionView::Describe(Fields& f) {
    CollectionView::Describe(f);
    f("perkView", _perkView, Required);
}

void PerkCollectionView::OnLocked() { _icon->SetSprite(Content.Icon()); }

void PerkCollectionView::OnUnLocked() { _perkView->Initialize(Content); }

}  // namespace Korvane
