/*
 * Places the active children in rows in two passes: the first measures the rows and the whole, the
 * second centres that whole on the object, which then takes its size plus padding.
 */
#include "engine/ui/Layout.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace skillet {
namespace {

Vec2 extentOf(const SceneObject& object) {
    return object.rect().size();
}

} // namespace

void Layout::describe(Fields& fields) {
    FIELD(columns);
    FIELD(spacing);
    FIELD(padding);
}

void Layout::arrange() {
    std::vector<Ref<SceneObject>> items = object()->children();
    std::erase_if(items, [](const auto& item) { return !item->isActive() || item->isDoomed(); });
    const std::size_t perRow = columns > 0 ? columns : items.size();

    // First the centre of each item, measured right and down from the corner of the first.
    std::vector<Vec2> centres;
    Vec2 whole{0};
    for (std::size_t first = 0; first < items.size(); first += perRow) {
        const auto row = std::span(items).subspan(first, std::min(perRow, items.size() - first));
        float height = 0;
        for (const auto& item : row) height = std::max(height, extentOf(*item).y);
        if (first > 0) whole.y += spacing.y;
        float x = 0;
        for (const auto& item : row) {
            centres.emplace_back(x + extentOf(*item).x / 2, whole.y + height / 2);
            x += extentOf(*item).x + spacing.x;
        }
        // Every item added a gap after itself; the last one of the row is taken off again.
        whole = {std::max(whole.x, x - spacing.x), whole.y + height};
    }

    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->anchor = Vec2{0.5f};
        // Flips y, which was measured downwards, and allows for a pivot off the item's middle. Two
        // items 50 high with a gap of 10 have centres at 25 and 85 of 110, and so land at 30 and
        // -30.
        items[i]->position = (centres[i] - whole / 2.f) * Vec2{1, -1} - items[i]->rect().centre();
    }
    for (const int axis : {0, 1}) {
        if (object()->stretch[axis] == 0) object()->size[axis] = whole[axis] + 2 * padding[axis];
    }
}

} // namespace skillet
