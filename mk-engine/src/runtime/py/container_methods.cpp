// The methods of lists, tuples and dicts. Every change reads and converts its arguments
// first and then takes a write borrow for the change alone, so an error leaves the
// receiver as it was and a container may be passed to its own methods. Scans hold a read
// borrow for the scan alone.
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

// A new method needs an enumerator, a row in the name table and a case in the switch of
// list_method or dict_method.
enum class ListFn { append, extend, insert, remove, pop, copy, clear, add, update };
enum class DictFn { get, pop, keys, values, items, copy, clear, update };

// A name without a row here is answered with no_such_method before any argument is read.
constexpr mk::Named<ListFn> kListFns[] = {
    {"append", ListFn::append}, {"extend", ListFn::extend}, {"insert", ListFn::insert},
    {"remove", ListFn::remove}, {"pop", ListFn::pop},       {"copy", ListFn::copy},
    {"clear", ListFn::clear},   {"add", ListFn::add},       {"update", ListFn::update},
};

constexpr mk::Named<DictFn> kDictFns[] = {
    {"get", DictFn::get},     {"pop", DictFn::pop},   {"keys", DictFn::keys},   {"values", DictFn::values},
    {"items", DictFn::items}, {"copy", DictFn::copy}, {"clear", DictFn::clear}, {"update", DictFn::update},
};

// Returns by value because the temporary borrow ends with this statement; a reference to the items
// would outlive it.
std::vector<Value> list_snapshot(const Value& list) { return ReadBorrow(list.list()).items(); }
std::vector<DictItem> dict_snapshot(const Value& dict) { return ReadBorrow(dict.dict()).items(); }

// Finds the first match by value_eq. The span must stay valid throughout, so callers pass items
// under a live borrow or a copy they own.
std::optional<size_t> position_of(std::span<const Value> items, const Value& x) {
  for (size_t i = 0; i < items.size(); ++i)
    if (value_eq(items[i], x)) return i;
  return std::nullopt;
}

// ---- list -------------------------------------------------------------------------------

PyResult list_insert(const Value& list, std::span<const Value> args) {
  MK_TRY(index, method_arg(args, 0, "insert"));
  MK_TRY(x, method_arg(args, 1, "insert"));
  MK_TRY(i, value_to_i64(index));
  WriteBorrow w(list.list());
  const int64_t len = int64_t(w.items().size());
  int64_t p = i;
  // Positions outside the list are clamped instead of failing. With three elements, -1 becomes 2
  // and inserts before the last, -5 becomes 0, and 9 becomes 3, which appends.
  if (p < 0) {
    p += len;
    if (p < 0) p = 0;
  } else if (p > len) {
    p = len;
  }
  w.items().insert(w.items().begin() + p, std::move(x));
  return Value();
}

PyResult list_remove(const Value& list, std::span<const Value> args) {
  MK_TRY(x, method_arg(args, 0, "remove"));
  // The temporary read borrow lasts until the semicolon, so it covers the search and is gone
  // before the write borrow below.
  const std::optional<size_t> at = position_of(ReadBorrow(list.list()).items(), x);
  if (!at) return value_error("list.remove(x): x not in list");
  WriteBorrow w(list.list());
  w.items().erase(w.items().begin() + *at);
  return Value();
}

PyResult list_pop(const Value& list, std::span<const Value> args) {
  const int64_t len = int64_t(ReadBorrow(list.list()).items().size());
  // An empty list fails before the argument is looked at, which also keeps len - 1 from being used
  // as -1.
  if (len == 0) return index_error();
  int64_t p = len - 1;
  if (!args.empty()) {
    MK_TRY_SET(p, value_to_i64(args[0]));
    // With four elements, -1 becomes 3, while -5 becomes -1 and fails. Unlike insert, pop doesn't
    // clamp.
    if (p < 0) p += len;
    if (p < 0 || p >= len) return index_error();
  }
  WriteBorrow w(list.list());
  Value out = std::move(w.items()[p]);
  w.items().erase(w.items().begin() + p);
  return out;
}

// Appends each element that no element of the list (earlier appends included) equals.
PyResult list_add_new(const Value& list, std::vector<Value> candidates) {
  // Compares against a private copy that grows with each accepted element, so repeats among the
  // candidates are dropped too: [1, 2] with candidates [2, 3, 3] gains a single 3. The search is
  // linear for each candidate.
  std::vector<Value> items = list_snapshot(list);
  std::vector<Value> added;
  for (Value& x : candidates) {
    if (position_of(items, x)) continue;
    items.push_back(x);
    added.push_back(std::move(x));
  }
  // Only the accepted elements are written, in candidate order, so the existing ones keep their
  // places.
  WriteBorrow w(list.list());
  for (Value& x : added) w.items().push_back(std::move(x));
  return Value();
}

// ---- dict -------------------------------------------------------------------------------

PyResult dict_get(const Value& dict, std::span<const Value> args) {
  MK_TRY(key, method_arg(args, 0, "get"));
  {
    // The value is copied out while the borrow is held; the fallback below runs after it has
    // ended.
    ReadBorrow r(dict.dict());
    if (auto at = dict_key_position(dict.dict(), key)) return r.items()[*at].second;
  }
  return args.size() >= 2 ? args[1] : Value();
}

PyResult dict_pop(const Value& dict, std::span<const Value> args) {
  MK_TRY(key, method_arg(args, 0, "pop"));
  std::optional<size_t> at;
  {
    ReadBorrow r(dict.dict());
    at = dict_key_position(dict.dict(), key);
  }
  // A missing key is an error only when no default was passed, and in both cases the dict stays
  // unchanged.
  if (!at) {
    if (args.size() >= 2) return args[1];
    return key_error(value_repr(key));
  }
  WriteBorrow w(dict.dict());
  // The value is moved out before the erase, which shifts later pairs down and so keeps their
  // order.
  Value out = std::move(w.items()[*at].second);
  w.items().erase(w.items().begin() + *at);
  return out;
}

PyResult dict_update(const Value& dict, std::span<const Value> args) {
  MK_TRY(other, method_arg(args, 0, "update"));
  if (!other.is_dict()) return unsupported_error("dict.update with a non-dict");
  // Walking a snapshot lets a dict be updated with itself, since op_setitem takes a write borrow
  // on each step. Existing keys keep their place and get the new value, and new keys go to the
  // end.
  for (const auto& [k, v] : dict_snapshot(other)) MK_CHECK(op_setitem(dict, k, v));
  return Value();
}

// The result is a new list, not a live view, so later changes to the dict don't show in it. Moving
// from the pairs is fine because the snapshot belongs to this call.
PyResult dict_view(const Value& dict, DictFn fn) {
  std::vector<Value> out;
  for (auto& [k, v] : dict_snapshot(dict)) {
    if (fn == DictFn::keys) out.push_back(std::move(k));
    else if (fn == DictFn::values) out.push_back(std::move(v));
    else out.push_back(new_tuple({std::move(k), std::move(v)}));
  }
  return new_list(std::move(out));
}

}  // namespace

PyResult sequence_method(const Value& seq, std::string_view name, std::span<const Value> args) {
  MK_TRY(x, method_arg(args, 0, name));
  // Declared outside the if because the span below points into the borrowed list and needs the
  // borrow until the function returns. A Tuple is read without one.
  std::optional<ReadBorrow<ListData>> borrow;
  if (seq.is_list()) borrow.emplace(seq.list());
  const std::span<const Value> items = seq.is_list() ? std::span<const Value>(borrow->items()) : seq.tuple();
  // Any name other than "count" runs the position search, which returns the first match or a value
  // error.
  if (name == "count") {
    int64_t n = 0;
    for (const Value& item : items) n += value_eq(item, x) ? 1 : 0;
    return Value(n);
  }
  if (auto at = position_of(items, x)) return Value(int64_t(*at));
  return value_error(value_repr(x) + " is not in list");
}

PyResult list_method(const Value& list, std::string_view name, std::span<const Value> args) {
  const std::optional<ListFn> fn = mk::value_named(kListFns, name);
  if (!fn) return no_such_method("method .", name);
  switch (*fn) {
    case ListFn::append: {
      MK_TRY(x, method_arg(args, 0, name));
      WriteBorrow(list.list()).items().push_back(std::move(x));
      return Value();
    }
    case ListFn::extend: {
      MK_TRY(source, method_arg(args, 0, name));
      // Copying the source before the write borrow makes extending a list with itself work: [1, 2]
      // becomes [1, 2, 1, 2].
      MK_TRY(items, value_to_vec(source));
      WriteBorrow w(list.list());
      for (Value& x : items) w.items().push_back(std::move(x));
      return Value();
    }
    case ListFn::insert: return list_insert(list, args);
    case ListFn::remove: return list_remove(list, args);
    case ListFn::pop: return list_pop(list, args);
    case ListFn::copy: return new_list(list_snapshot(list));
    case ListFn::clear: {
      // The elements are swapped into old, and the temporary borrow ends at that semicolon, so
      // they are destroyed when no borrow is held.
      std::vector<Value> old;
      old.swap(WriteBorrow(list.list()).items());
      return Value();
    }
    // add and update share list_add_new, so unlike append and extend they skip elements that are
    // already present.
    case ListFn::add: {
      MK_TRY(x, method_arg(args, 0, name));
      return list_add_new(list, {std::move(x)});
    }
    case ListFn::update: {
      MK_TRY(source, method_arg(args, 0, name));
      MK_TRY(items, value_to_vec(source));
      return list_add_new(list, std::move(items));
    }
  }
  return no_such_method("method .", name);
}

PyResult dict_method(const Value& dict, std::string_view name, std::span<const Value> args) {
  const std::optional<DictFn> fn = mk::value_named(kDictFns, name);
  if (!fn) return no_such_method("method .", name);
  switch (*fn) {
    case DictFn::get: return dict_get(dict, args);
    case DictFn::pop: return dict_pop(dict, args);
    case DictFn::keys:
    case DictFn::values:
    case DictFn::items: return dict_view(dict, *fn);
    case DictFn::copy: return new_dict(dict_snapshot(dict));
    case DictFn::clear: {
      // Same order as clearing a list: swap out under the borrow, destroy after it.
      std::vector<DictItem> old;
      old.swap(WriteBorrow(dict.dict()).items());
      return Value();
    }
    case DictFn::update: return dict_update(dict, args);
  }
  return no_such_method("method .", name);
}

}  // namespace py
