/*
 * Finds where a key equal by value_eq sits in a container's item vector. The dict, set and
 * growing-vector lookups all go through position, which scans short vectors and otherwise uses the
 * KeyIndex passed with them. That index records the write count it was made at, how many leading
 * entries it covers and whether one of them had no hash. A lookup first brings it up to date, so a
 * write that only appends should be followed by keep_index_after_append, or the next indexed
 * lookup starts it again from nothing.
 */
#include "py/key_index.h"

#include <cmath>
#include <functional>
#include <string_view>

#include "py/compare.h"

namespace py {
namespace {

// Up to this many entries a scan is as quick as a hash and needs no index.
constexpr std::size_t kScannedUpTo = 8;

// Depends on order, so (1, 2) and (2, 1) normally hash apart.
std::size_t mix(std::size_t seed, std::size_t h) { return seed ^ (h + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2)); }

// Numbers that value_eq compares by value hash by their double: 1, 1.0, True and
// Fraction(2, 2) alike; -0.0 as 0.0.
std::size_t number_hash(double x) { return std::hash<double>{}(x == 0.0 ? 0.0 : x); }

const Value& key_of(const DictItem& item) { return item.first; }
const Value& key_of(const Value& element) { return element; }

// Every route answers the lowest matching position, as the plain scan does.
template <class Entry>
std::optional<std::size_t> position(const std::vector<Entry>& items, KeyIndex& index, uint32_t writes,
                                    const Value& key) {
  auto scan = [&]() -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < items.size(); ++i)
      if (value_eq(key_of(items[i]), key)) return i;
    return std::nullopt;
  };
  if (items.size() <= kScannedUpTo) return scan();
  const std::optional<std::size_t> h = key_hash(key);
  // A key without a hash may still equal a hashed entry, so it cannot be reported absent without a
  // scan.
  if (!h) return scan();
  // A different write count means that entries may have moved or gone, so the stored positions
  // cannot be kept.
  if (index.made_at != writes) {
    index = KeyIndex();
    index.made_at = writes;
  }
  // Hashes only the entries added since the last lookup: after 1000 covered entries and one
  // append, a single hash is computed.
  while (!index.unhashable && index.covered < items.size()) {
    const std::optional<std::size_t> k = key_hash(key_of(items[index.covered]));
    if (!k) {
      // The flag lasts until the index is remade, which spares later lookups from hashing the
      // entries again.
      index.unhashable = true;
      index.positions.clear();
      break;
    }
    index.positions.emplace(*k, uint32_t(index.covered++));
  }
  if (index.unhashable) return scan();
  auto [first, last] = index.positions.equal_range(*h);
  std::optional<std::size_t> found;
  // Different keys can share a hash, so value_eq decides.
  for (auto it = first; it != last; ++it)
    if (value_eq(key_of(items[it->second]), key) && (!found || it->second < *found)) found = it->second;
  return found;
}

}  // namespace

std::optional<std::size_t> key_hash(const Value& v) {
  switch (v.kind()) {
    case Kind::None: return 0x5ca1ab1e;
    case Kind::Bool:
    // Large integers can collide here, as 2^53 and 2^53 + 1 convert to the same double; the
    // lookup's value_eq tells them apart.
    case Kind::Int: return number_hash(double(v.small_int()));
    case Kind::Float: return number_hash(v.as_float());
    case Kind::BigInt: return number_hash(v.bigint().get_d());
    case Kind::Fraction: {
      // A whole fraction within 64 bits converts as the equal Int does, to the nearest double.
      const mpq_class& q = v.fraction();
      if (q.get_den() == 1 && mpz_fits_slong_p(q.get_num().get_mpz_t()))
        return number_hash(double(q.get_num().get_si()));
      return number_hash(q.get_d());
    }
    case Kind::Str: return std::hash<std::string_view>{}(v.str());
    case Kind::Tuple: {
      std::size_t h = 0x7e57;
      for (const Value& e : v.tuple()) {
        const std::optional<std::size_t> eh = key_hash(e);
        // One element without a hash leaves the whole tuple without one.
        if (!eh) return std::nullopt;
        h = mix(h, *eh);
      }
      return h;
    }
    default: return std::nullopt;
  }
}

std::optional<std::size_t> dict_key_position(DictData& dict, const Value& key) {
  return position(dict.items, dict.index, dict.borrow.writes(), key);
}

std::optional<std::size_t> set_element_position(SetData& set, const Value& element) {
  return position(set.items, set.index, set.borrow.writes(), element);
}

// The constant write count means that no change other than an append would be noticed, so the
// caller must not alter or remove earlier items while using the index.
std::optional<std::size_t> growing_position(const std::vector<Value>& items, KeyIndex& index, const Value& x) {
  return position(items, index, 0, x);
}

// An index that was already out of date keeps its old count, and so is still rebuilt at the next
// lookup.
void keep_index_after_append(BorrowState& borrow, KeyIndex& index, uint32_t writes_before) {
  if (index.made_at == writes_before) index.made_at = borrow.writes();
}

}  // namespace py
