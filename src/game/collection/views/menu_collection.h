#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "framework/views/view.h"
#include "game/collection/collection.h"

namespace Engine {
class Button;
class Label;
class ScrollView;
}  // namespace Engine

namespace Korvane {

class CategorySO;
class CollectionManager;
class CollectionTab;
class ISelect;
class ItemCollectionView;
class PerkCollectionView;
class Selector;
template <class T>
class CollectionView;
class MoxItem;
class PerkInstance;

/// The collection screen: every collectable item and perk as a grid of entries in two tabs, from which found ones are
/// claimed. Its entries are made once, when it first wakes, and follow the books from then on.
class MenuCollection final : public View {
public:
    void Describe(Fields& f) override;
    void OnLoaded(Fields& f) override;

    const std::vector<Ref<ItemCollectionView>>& ItemViews() const { return _itemViews; }
    const std::vector<Ref<PerkCollectionView>>& PerkViews() const { return _perkViews; }

private:
    void OnWake() override;
    void OnEnable() override;

    void CreateItemViews();
    void CreatePerkViews();
    void OnTabSelected(Ref<ISelect> selected);
    void OnClose() { SetActive(false); }
    void OnItemStatusChanged(const std::string& name, Collections::Status status);
    void OnPerkStatusChanged(const std::string& name, Collections::Status status);
    void OnItemSelected(CollectionView<Ref<MoxItem>>& entry);
    void OnPerkSelected(CollectionView<PerkInstance>& entry);
    template <class T>
    void OnSelected(CollectionView<T>& entry, Collection& collection, const std::string& name, const char* subPlacement,
                    const std::function<void()>& openInfos);
    void Claim(Collection& collection, const std::string& name, SceneObject& from, const char* subPlacement);

    Ref<Button> _close;
    Ref<Label> _collectionCount;
    Ref<Selector> _selector;
    std::vector<Ref<CollectionTab>> _tabs;
    Ref<Label> _tabName;
    Ref<Label> _tabCollectionCount;
    Ref<ScrollView> _itemScrollRect;
    Ref<ItemCollectionView> _itemCollectionViewPF;
    OrderedMap<Ref<CategorySO>, Ref<SceneObject>> _containers;
    Ref<ScrollView> _perkScrollRect;
    Ref<PerkCollectionView> _perkCollectionViewPF;
    Ref<SceneObject> _perksContainer;
    Ref<CollectionManager> _collection;
    std::vector<Ref<ItemCollectionView>> _itemViews;
    std::vector<Ref<PerkCollectionView>> _perkViews;
    /// The size that entries pop in to, as designed.
    Vec2 _entryScale{1, 1};
};

}  // namespace Korvane
