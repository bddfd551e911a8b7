// Hashed lookups in dicts and sets. Their contents stay in an insertion-ordered vector,
// which every iteration walks; past a handful of entries a lookup goes through the
// container's KeyIndex, built on demand, extended as keys are appended and rebuilt after
// any other write. A key whose kind has no hash here (a list, an mpf, a symbol, ...)
// makes lookups in that container scan, as they do in a small one.
#pragma once

#include <cstddef>
#include <optional>

#include "py/value.h"

namespace py {

// The position of the key equal (by value_eq) to key; the caller holds a read borrow.
std::optional<std::size_t> dict_key_position(DictData& dict, const Value& key);
std::optional<std::size_t> set_element_position(SetData& set, const Value& element);

// The same over a vector that only grows at its end while `index` follows it (a set
// being built).
std::optional<std::size_t> growing_position(const std::vector<Value>& items, KeyIndex& index, const Value& x);

// After a write that only appended entries or replaced values, keeps the index current:
// `writes_before` is the write count read before the write began.
void keep_index_after_append(BorrowState& borrow, KeyIndex& index, uint32_t writes_before);

// The hash value_eq agrees with: equal values have equal hashes. None for a value of a
// kind not hashed here.
std::optional<std::size_t> key_hash(const Value& v);

}  // namespace py
