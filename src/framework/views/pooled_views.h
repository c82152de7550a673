#pragma once

#include <vector>

#include "engine/scene/pool.h"
#include "framework/korvane.h"

namespace Korvane {

/// Returns the objects of a list's `rows` to the pool, the last first, and empties the list.
template <class Row>
void DespawnAll(std::vector<Ref<Row>>& rows) {
    while (!rows.empty()) {
        const Ref<Row> row = rows.back();
        rows.pop_back();
        if (row) Pool::Despawn(row->Owner());
    }
}

}  // namespace Korvane
