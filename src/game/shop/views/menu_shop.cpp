/*
 * Shows each category according to the number of active cards in its container, then lays the page
 * out again. The count is taken anew whenever the page is enabled.
 */
#include "game/shop/views/menu_shop.h"

#include "engine/data/fields.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"

namespace Korvane {

void MenuShop::CategorySetting::Describe(Fields& f) {
    f("Elements", Elements);
    f("Container", Container);
    f("LayoutToRebuild", LayoutToRebuild);
    f("MinimumChild", MinimumChild, NonNegative);
}

void MenuShop::Describe(Fields& f) {
    f("categorieSettings", _categorieSettings);
    f("scrollRect", _scrollRect);
}

void MenuShop::UpdateCategory(Category category) {
    const CategorySetting& setting = GetSettings(category);
    // With a minimum of 1 an empty container hides the elements, and a minimum of 0 shows them
    // even then.
    SetActive(category, Count(setting.Container->ActiveChildren()) >= setting.MinimumChild);
    // The category is laid out before the page around it, whose size can depend on it.
    RebuildLayout(*setting.LayoutToRebuild);
    RebuildLayout(_scrollRect->Content());
}

void MenuShop::SetActive(Category category, bool active) {
    for (const Ref<SceneObject>& element : GetSettings(category).Elements) element->SetActive(active);
}

void MenuShop::OnEnable() {
    for (const auto& [category, setting] : _categorieSettings) UpdateCategory(category);
}

}  // namespace Korvane
