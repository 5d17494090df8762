#pragma once

#include "engine/base/random.h"

#include <algorithm>
#include <utility>

namespace zestora {

namespace ListOperation {

template <class List>
void Swap(List& list, int index1, int index2) {
    std::swap(list.at(static_cast<std::size_t>(index1)), list.at(static_cast<std::size_t>(index2)));
}

/// Draws from the world's seeded source.
template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        Swap(list, engine::randomInt(0, count), count - 1);
    }
}

template <class List, class Value>
bool contains(const List& list, const Value& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

/// Appends a value that the list lacks, and says whether it did.
template <class List, class Value>
bool addOnce(List& list, const Value& value) {
    if (contains(list, value)) {
        return false;
    }
    list.push_back(value);
    return true;
}

}  // namespace ListOperation

}  // namespace zestora
