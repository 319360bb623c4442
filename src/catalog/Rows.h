#pragma once

#include <algorithm>
#include <cstddef>

/// The row with that id in a table sorted by id, or an empty row: ids come from saves and from empty slots too.
template <class Row, std::size_t Count>
const Row& rowWithId(const Row (&table)[Count], int id) {
    static constexpr Row undefined{};
    const Row* row = std::ranges::lower_bound(table, id, {}, &Row::id);
    return row != std::end(table) && row->id == id ? *row : undefined;
}
