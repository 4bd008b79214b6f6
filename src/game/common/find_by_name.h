#pragma once
// Looking a row up by its `Name` in one of the rules' static tables.
#include <cstddef>
#include <string_view>

namespace kirivo {

template <typename Row, std::size_t N>
const Row* FindByName(const Row (&table)[N], std::string_view name) {
    for (const Row& row : table)
        if (row.Name == name) return &row;
    return nullptr;
}

}  // namespace kirivo
