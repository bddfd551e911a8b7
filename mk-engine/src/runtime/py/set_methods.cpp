// The methods of sets. Each works on a snapshot of the receiver's elements and changes
// the receiver, if at all, only at the end.
#include <optional>
#include <string>
#include <vector>

#include "py/compare.h"
#include "py/convert.h"
#include "py/key_index.h"
#include "py/method_sets.h"
#include "py/methods.h"
#include "py/text.h"
#include "util/find.h"

namespace py {
namespace {

// The trailing underscore in union_ is there because union is a C++ keyword; the table below gives
// the name that scripts use.
enum class SetFn {
  pop, copy, clear, union_, update, intersection, intersection_update, difference,
  difference_update, symmetric_difference, issubset, issuperset, isdisjoint
};

// The names that take iterables (add, remove and discard are selected before).
constexpr mk::Named<SetFn> kSetFns[] = {
    {"pop", SetFn::pop},
    {"copy", SetFn::copy},
    {"clear", SetFn::clear},
    {"union", SetFn::union_},
    {"update", SetFn::update},
    {"intersection", SetFn::intersection},
    {"intersection_update", SetFn::intersection_update},
    {"difference", SetFn::difference},
    {"difference_update", SetFn::difference_update},
    {"symmetric_difference", SetFn::symmetric_difference},
    {"issubset", SetFn::issubset},
    {"issuperset", SetFn::issuperset},
    {"isdisjoint", SetFn::isdisjoint},
};

using Elements = std::vector<Value>;

// A linear scan by value_eq, so the set operations below cost the product of the two sizes. It
// works on plain vectors and needs neither a borrow nor an index.
bool contains(const Elements& items, const Value& x) {
  for (const Value& item : items)
    if (value_eq(item, x)) return true;
  return false;
}

// Swaps the new elements in under a short write borrow. The old ones go into a variable declared
// outside the inner block, so they are released only after the borrow has ended.
void replace_elements(const Value& set, Elements items) {
  Elements old;
  {
    WriteBorrow w(set.set());
    old.swap(w.items());
    w.items() = std::move(items);
  }
}

// Tests against the growing result, so repeats within one argument or between arguments are added
// once: {1, 2} with [2, 3, 3] and [3, 4] gives 1, 2, 3, 4.
Elements set_union(const Elements& s, const std::vector<Elements>& others) {
  Elements out = s;
  for (const Elements& o : others)
    for (const Value& x : o)
      if (!contains(out, x)) out.push_back(x);
  return out;
}

// Keeps the receiver's elements and their order. With no arguments nothing clears the flag, so the
// result is a copy of s.
Elements set_intersection(const Elements& s, const std::vector<Elements>& others) {
  Elements out;
  for (const Value& x : s) {
    bool everywhere = true;
    for (const Elements& o : others) everywhere = everywhere && contains(o, x);
    if (everywhere) out.push_back(x);
  }
  return out;
}

// An element is dropped as soon as one argument holds it; with no arguments all of s is kept.
Elements set_difference(const Elements& s, const std::vector<Elements>& others) {
  Elements out;
  for (const Value& x : s) {
    bool anywhere = false;
    for (const Elements& o : others) anywhere = anywhere || contains(o, x);
    if (!anywhere) out.push_back(x);
  }
  return out;
}

Elements set_symmetric_difference(const Elements& s, const Elements& other) {
  // The argument may be a list with repeats, which would otherwise be added twice: {1, 2} with [2,
  // 3, 3] must give 1, 3.
  const Elements b = unique_values(other);
  Elements out;
  for (const Value& x : s)
    if (!contains(b, x)) out.push_back(x);
  for (const Value& x : b)
    if (!contains(s, x)) out.push_back(x);
  return out;
}

// True for empty items, so an empty set is a subset of everything.
bool all_in(const Elements& items, const Elements& within) {
  for (const Value& x : items)
    if (!contains(within, x)) return false;
  return true;
}

// add, remove and discard: the argument is one element, looked up through the set's index.
PyResult element_method(const Value& set, std::string_view name, const Value& x) {
  SetData& data = set.set();
  std::optional<std::size_t> at;
  {
    // The read borrow must end before the write borrows below begin; the position found stays
    // valid because nothing changes the set in between.
    ReadBorrow r(data);
    at = set_element_position(data, x);
  }
  if (name == "add") {
    if (at) return Value();
    // Read before the append, because keep_index_after_append needs the write count as it stood
    // then. The temporary WriteBorrow ends with its own statement, before the index is touched.
    const uint32_t writes_before = data.borrow.writes();
    WriteBorrow(data).items().push_back(x);
    keep_index_after_append(data.borrow, data.index, writes_before);
    return Value();
  }
  // This is the one difference between remove and discard: a missing element is a Key error for
  // remove and nothing for discard.
  if (!at) {
    if (name == "remove") return key_error(value_repr(x));
    return Value();
  }
  // Erases from a copy and swaps that in, so the remaining elements keep their order.
  Elements kept = ReadBorrow(data).items();
  kept.erase(kept.begin() + std::ptrdiff_t(*at));
  replace_elements(set, std::move(kept));
  return Value();
}

PyResult iterable_method(const Value& set, SetFn fn, std::string_view name, Elements s,
                         std::vector<Elements> others) {
  // For methods that need one iterable; further arguments are ignored. The pointer is valid only
  // while others lives.
  auto first = [&]() -> Result<const Elements*> {
    if (others.empty()) return type_error(std::string(name) + "() missing an argument");
    return &others[0];
  };
  switch (fn) {
    case SetFn::pop: {
      if (s.empty()) return key_error("'pop from an empty set'");
      // Takes the first element in stored order: from 5, 7 it returns 5 and leaves 7.
      Value out = s.front();
      replace_elements(set, Elements(s.begin() + 1, s.end()));
      return out;
    }
    case SetFn::copy: return new_set(std::move(s));
    case SetFn::clear: replace_elements(set, {}); return Value();
    case SetFn::union_: return new_set(set_union(s, others));
    case SetFn::update: replace_elements(set, set_union(s, others)); return Value();
    case SetFn::intersection: return new_set(set_intersection(s, others));
    case SetFn::intersection_update: replace_elements(set, set_intersection(s, others)); return Value();
    case SetFn::difference: return new_set(set_difference(s, others));
    case SetFn::difference_update: replace_elements(set, set_difference(s, others)); return Value();
    case SetFn::symmetric_difference: {
      MK_TRY(o, first());
      return new_set(set_symmetric_difference(s, *o));
    }
    case SetFn::issubset: {
      MK_TRY(o, first());
      return Value(all_in(s, *o));
    }
    case SetFn::issuperset: {
      MK_TRY(o, first());
      // The subset test with its sides exchanged.
      return Value(all_in(*o, s));
    }
    case SetFn::isdisjoint: {
      MK_TRY(o, first());
      for (const Value& x : s)
        if (contains(*o, x)) return Value(false);
      return Value(true);
    }
  }
  return no_such_method("method set.", name);
}

}  // namespace

PyResult set_method(const Value& set, std::string_view name, std::span<const Value> args) {
  if (name == "add" || name == "remove" || name == "discard") {
    MK_TRY(x, method_arg(args, 0, name));
    return element_method(set, name, x);
  }
  // Copied before the arguments are read, so passing the set to its own method, as in s.update(s),
  // never meets an open borrow.
  Elements snapshot = ReadBorrow(set.set()).items();
  std::vector<Elements> others;
  others.reserve(args.size());
  for (const Value& arg : args) {
    MK_TRY(items, value_to_vec(arg));
    others.push_back(std::move(items));
  }
  // Looked up after the arguments are converted, so an argument that cannot be converted is
  // reported ahead of an unknown name.
  const std::optional<SetFn> fn = mk::value_named(kSetFns, name);
  if (!fn) return no_such_method("method set.", name);
  return iterable_method(set, *fn, name, std::move(snapshot), std::move(others));
}

}  // namespace py
