#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/ordered_map.h"

// Where tables keep their rows. Records are shared, so one that a caller holds outlives a reload.
namespace Fish {

template <class Record>
using RowList = std::vector<std::shared_ptr<Record>>;

template <class Key, class Record>
using RowMap = Platform::OrderedMap<Key, std::shared_ptr<Record>>;

template <class Key, class Record>
using RowGroups = RowMap<Key, RowList<Record>>;

using IdMap = Platform::OrderedMap<int32_t, int32_t>;

}  // namespace Fish
