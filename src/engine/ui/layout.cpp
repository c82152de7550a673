/*
 * Gathers requests for layout and runs them from the outermost layout downwards.
 * `InvalidateLayout` only queues an object; `UpdateLayouts` later finds the top above each one and
 * lays out every top once per pass, while `RebuildLayout` does the work at once for one object and
 * what is below it. A top is first sized to its content, then the layouts inside it are arranged,
 * parents before children.
 */
#include "engine/ui/layout.h"

#include "engine/core/check.h"
#include "engine/core/per_game.h"
#include "engine/data/fields.h"

namespace Engine {

namespace {

/// A layout resizes stretched children, whose own layouts then follow in a further pass. Any left wait for a frame.
constexpr int MostPasses = 8;

struct LayoutQueue {
    std::vector<Ref<SceneObject>> invalid;
    /// The top of the layouts being arranged, whose own changes call for no second round.
    const SceneObject* busy = nullptr;
};

// Treats a disabled component like a missing one.
template <class T>
T* Enabled(const SceneObject& object) {
    const Ref<T> component = object.Get<T>();
    return component && component->IsEnabled() ? component.Get() : nullptr;
}

bool IsIgnored(const SceneObject& object) {
    const LayoutItem* item = Enabled<LayoutItem>(object);
    return item && item->ignore;
}

Vec2 MinSize(const SceneObject& object) {
    const LayoutItem* item = Enabled<LayoutItem>(object);
    return item ? item->minSize : Vec2{};
}

/// The outermost of the nested layouts that place `object`, or itself.
SceneObject& TopOf(SceneObject& object) {
    SceneObject* parent = object.Parent();
    // The climb ends at an object that is inactive, ignored, or under a parent without an enabled
    // layout. For a label in a row in a column it gives the column; if the column ignores the row,
    // it gives the row.
    return parent && object.IsActiveSelf() && Enabled<Layout>(*parent) && !IsIgnored(object) ? TopOf(*parent) : object;
}

void ArrangeDown(const SceneObject& object) {
    Layout* layout = Enabled<Layout>(object);
    if (!layout) return;
    // The children's sizes are set here, and their own layouts divide those sizes, so this must
    // come before the descent.
    layout->Arrange();
    for (const SceneObject* item : layout->Items()) ArrangeDown(*item);
}

void LayOut(SceneObject& top) {
    LayoutQueue& queue = PerGame<LayoutQueue>();
    // The former mark is put back afterwards, since one layout can be started from within another.
    const SceneObject* const outer = std::exchange(queue.busy, &top);
    Guarded(top, [&] {
        if (const SizeToContent* fit = Enabled<SizeToContent>(top)) {
            // The width comes first because the height of wrapped text depends on it.
            const float width = fit->Width();
            top.SetSize({width, fit->Height(width)});
        }
        ArrangeDown(top);
    });
    queue.busy = outer;
}

}  // namespace

void Padding::Read(Fields& fields, const DataNode& node) {
    if (node.kind != DataNode::Kind::Map) {
        fields.Read(node, left);
        right = top = bottom = left;
        return;
    }
    Fields sides(node, fields.Errors());
    sides("left", left);
    sides("right", right);
    sides("top", top);
    sides("bottom", bottom);
    sides.Finish();
}

Vec2 FromTopLeft(Placement placement) {
    // Relies on the enum running row by row in threes: `Right` is 5, so row 1 and column 2, which
    // gives {1, 0.5}. Reordering the enum would break this.
    const auto [row, column] = std::div(static_cast<int>(placement), 3);
    return {column * 0.5f, row * 0.5f};
}

void LayoutComponent::OnEnable() { InvalidateLayout(Owner()); }
void LayoutComponent::OnDisable() { InvalidateLayout(Owner()); }

void Layout::Describe(Fields& f) {
    f("padding", padding);
    f("align", align);
}

std::vector<SceneObject*> Layout::Items() const {
    std::vector<SceneObject*> items = Owner().ActiveChildren();
    std::erase_if(items, [](const SceneObject* child) { return IsIgnored(*child); });
    return items;
}

void Layout::Place(SceneObject& item, Vec2 offset, Vec2 size) const {
    const Vec2 pivot = item.Pivot();
    item.SetAnchors({0, 1}, {0, 1});
    item.SetSizeDelta(size);
    // Positions count upwards from the top left anchor to the pivot, so going down is negative. A
    // 100 by 40 item with a central pivot, no offset, and padding of 10 left and 20 above lands at
    // {60, -40}.
    item.SetAnchoredPosition(
        {padding.left + offset.x + size.x * pivot.x, size.y * (pivot.y - 1) - padding.top - offset.y});
}

void LayoutItem::Describe(Fields& f) {
    f("ignore", ignore);
    f("grow", grow, NonNegative);
    f("minSize", minSize);
}

void SizeToContent::Describe(Fields& f) {
    f("width", _width);
    f("height", _height);
    f("margin", _margin);
    f("minSize", _minSize);
    f("maxSize", _maxSize);
}

void SizeToContent::OnLoaded(Fields& f) {
    if (!_width && !_height) f.Error("SizeToContent needs `width: true` or `height: true`");
    // `Width` and `Height` use the content without a check, so its absence is reported at load.
    if (!Content()) f.Error("SizeToContent needs a layout, label or image on its object");
}

// An image beside a layout is only its background.
Ref<Measurable> SizeToContent::Content() const {
    const Ref<Measurable> layout = Owner().Get<Layout>();
    const std::vector<Ref<Measurable>> all = Owner().GetAll<Measurable>();
    // Without a layout, the last measurable component on the object counts; with none at all the
    // result is null.
    return layout || all.empty() ? layout : all.back();
}

float SizeToContent::Limited(int axis, float size) const {
    // The maximum is applied last and wins over the minimum: 100 with a margin of 10 becomes 120,
    // a minimum of 150 raises it to 150, and a maximum of 140 brings it down to 140.
    size = std::max(size + 2 * _margin[axis], _minSize[axis]);
    return _maxSize[axis] > 0 ? std::min(size, _maxSize[axis]) : size;
}

float SizeToContent::Width() const { return _width ? Limited(0, Content()->PreferredWidth()) : Owner().Size().x; }

float SizeToContent::Height(float width) const {
    return _height ? Limited(1, Content()->PreferredHeight(width)) : Owner().Size().y;
}

float WantedWidth(const SceneObject& object) {
    const SizeToContent* fit = Enabled<SizeToContent>(object);
    // The item's `minSize` is applied after the fit, so it can exceed the fit's own maximum.
    return std::max(fit ? fit->Width() : object.Size().x, MinSize(object).x);
}

float WantedHeight(const SceneObject& object, float width) {
    const SizeToContent* fit = Enabled<SizeToContent>(object);
    return std::max(fit ? fit->Height(width) : object.Size().y, MinSize(object).y);
}

void InvalidateLayout(SceneObject& object) {
    // A label without a layout component beside it queues nothing, as its text does not change its
    // object's size.
    if (!object.IsActive() || !object.Get<LayoutComponent>()) return;
    LayoutQueue& queue = PerGame<LayoutQueue>();
    // The run in progress resizes these objects itself; queueing them would start another pass for
    // its own changes.
    if (queue.busy && queue.busy == &TopOf(object)) return;
    // Compares only with the last entry, which cheaply absorbs repeated calls for one object.
    // Other duplicates merge when the tops are collected.
    if (queue.invalid.empty() || queue.invalid.back() != &object) queue.invalid.emplace_back(object);
}

void RebuildLayout(SceneObject& object) {
    LayOut(TopOf(object));
    for (SceneObject* below : object.Subtree(SceneObject::Search::ActiveOnly)) {
        // Picks up the layouts that the first run does not reach, such as those under an ignored
        // item or a plain object.
        if (below != &object && below == &TopOf(*below)) LayOut(*below);
    }
}

void UpdateLayouts() {
    LayoutQueue& queue = PerGame<LayoutQueue>();
    for (int pass = 0; pass < MostPasses && !queue.invalid.empty(); ++pass) {
        OrderedSet<SceneObject*> tops;
        // The queue is emptied before any layout runs, so requests made meanwhile go to the next
        // pass.
        for (const Ref<SceneObject>& object : std::exchange(queue.invalid, {})) {
            // An object may have been destroyed or hidden since it was queued. Ten changed items
            // of one column add the same top, which is laid out once.
            if (object && object->IsActive()) tops.Add(&TopOf(*object));
        }
        for (SceneObject* top : tops) LayOut(*top);
    }
}

}  // namespace Engine
