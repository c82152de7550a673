/*
 * Describes a shop page whose categories come from data, each with the objects to switch, the
 * container to count and the layout to rebuild.
 */
#pragma once

#include <vector>

#include "engine/core/collections.h"
#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "framework/korvane.h"

namespace Engine {
class ScrollView;
}

namespace Korvane {

/// The shop page, whose categories show their header and frame only while they hold enough cards.
class MenuShop final : public Component {
public:
    enum class Category { None, SpecialOffer, ChapterOffer, Chest, Gems, Coin };

    struct CategorySetting {
        void Describe(Fields& f);

        std::vector<Ref<SceneObject>> Elements;
        Ref<SceneObject> Container;
        Ref<SceneObject> LayoutToRebuild;
        /// Hidden cards do not count.
        int MinimumChild = 1;
    };

    void Describe(Fields& f) override;

    // Call it after showing or hiding a card while the page is open, since nothing here watches
    // the container.
    void UpdateCategory(Category category);
    // Sets the elements without counting cards, and holds until the next `UpdateCategory`.
    void SetActive(Category category, bool active);
    // Expects a category that the data lists; where that is uncertain, ask `HasCategory` first.
    const CategorySetting& GetSettings(Category category) const { return _categorieSettings.At(category); }
    bool HasCategory(Category category) const { return _categorieSettings.Contains(category); }

private:
    void OnEnable() override;

    OrderedMap<Category, CategorySetting> _categorieSettings;
    Ref<ScrollView> _scrollRect;
};
ENUM_NAMES(MenuShop::Category, None, SpecialOffer, ChapterOffer, Chest, Gems, Coin);

}  // namespace Korvane
