#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

/// The row with that id in a table sorted by id, or an empty row: ids come from saves and from empty slots too.
template <class Row, std::size_t Count>
const Row& rowWithId(const Row (&table)[Count], int id) {
    static constexpr Row undefined{};
    const Row* row = std::ranges::lower_bound(table, id, {}, &Row::id);
    return row != std::end(table) && row->id == id ? *row : undefined;
}

/// The rows whose `field` is `key`, in a table that keeps them together.
template <class Row, std::size_t Count, class Key>
std::span<const Row> rowsWith(const Row (&table)[Count], Key Row::*field, Key key) {
    const Row* first = std::ranges::find(table, key, field);
    return {first, std::find_if(first, std::end(table), [&](const Row& row) { return row.*field != key; })};
}
