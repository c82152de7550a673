/*
 * Adds the folder's scroll types to the table. A new concrete type needs its own line here;
 * RecyclingScroll has none, being abstract, with pure virtual functions left to its subclasses.
 */
#include "engine/data/types.h"
#include "framework/scroll/locked_scroll_view.h"
#include "framework/scroll/scroll_images.h"
#include "framework/scroll/scroll_snapper.h"
#include "framework/scroll/virtualized_grid_scroll.h"
#include "framework/scroll/virtualized_scroll.h"
#include "framework/scroll/virtualized_scroll_snapper.h"

namespace Korvane {

void RegisterScroll(Types& types) {
    types.Add<LockedScrollView>();
    types.Add<ScrollSnapper>();
    types.Add<ScrollRawImage>();
    types.Add<ScrollTiledImage>();
    types.Add<VirtualizedScroll>();
    types.Add<VirtualizedScrollSnapper>();
    types.Add<VirtualizedGridScroll>();
}

}  // namespace Korvane
