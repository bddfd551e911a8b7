/*
 * Implements number conversion and comparison, object lookup and the merging of repeated keys. A
 * Number stays in the form it was made from, and the accessors convert on each call, parsing text
 * through the decimal functions. Objects are vectors of members, so lookups search them and order
 * is part of their identity.
 */
#include "json/value.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "json/decimal.h"
#include "num/number_text.h"
#include "util/find.h"

namespace mk::json {

std::optional<std::int64_t> Number::as_i64() const {
  if (const auto* t = std::get_if<std::string>(&v_)) return parse_i64(*t);
  if (const auto* n = std::get_if<std::int64_t>(&v_)) return *n;
  return std::nullopt;
}

std::optional<std::uint64_t> Number::as_u64() const {
  if (const auto* t = std::get_if<std::string>(&v_)) return parse_u64(*t);
  // A negative integer has no unsigned value and gives none, matching parse_u64, which refuses a
  // "-" in text.
  if (const auto* n = std::get_if<std::int64_t>(&v_))
    return *n >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(*n)) : std::nullopt;
  return std::nullopt;
}

std::optional<double> finite_number(const Value& v) {
  const Number* n = v.as_number();
  if (n == nullptr) return std::nullopt;
  const std::optional<double> x = n->as_f64();
  if (!x || !std::isfinite(*x)) return std::nullopt;
  return x;
}

std::optional<double> Number::as_f64() const {
  if (const auto* t = std::get_if<std::string>(&v_)) return decimal_to_double(*t);
  if (const auto* n = std::get_if<std::int64_t>(&v_)) return static_cast<double>(*n);
  return std::get<double>(v_);
}

void Number::write(std::string& out) const {
  if (const auto* t = std::get_if<std::string>(&v_)) {
    out += *t;
  } else if (const auto* n = std::get_if<std::int64_t>(&v_)) {
    out += num::int_repr(*n);
  } else {
    const double x = std::get<double>(v_);
    // JSON has no notation for infinities or NaN.
    out += std::isfinite(x) ? num::float_repr(x) : "null";
  }
}

bool Number::operator==(const Number& other) const {
  // Numbers are equal when they write the same text: a parsed "5" equals the integer 5, but "1.0"
  // differs from "1" and "1e2" from "100".
  std::string a, b;
  write(a);
  other.write(b);
  return a == b;
}

const Value* Value::find(std::string_view key) const {
  const Object* o = as_object();
  if (o == nullptr) return nullptr;
  const Member* m = find_by(*o, &Member::key, key);
  return m != nullptr ? &m->value : nullptr;
}

void Value::set(std::string key, Value v) {
  Object* o = as_object();
  // Setting a member on a value that is not an object does nothing.
  if (o == nullptr) return;
  if (Member* m = find_by(*o, &Member::key, key))
    m->value = std::move(v);
  else
    o->push_back(Member{std::move(key), std::move(v)});
}

// Types must match, and objects compare member by member in order, so the same keys in another
// order are unequal.
bool Value::operator==(const Value& other) const { return v_ == other.v_; }

void merge_repeated_keys(Object& o) {
  if (o.size() < 2) return;
  // For a few members a direct scan does without hash tables. With a:1, b:2, a:3 the third member
  // overwrites the value in the first place, giving a:3, b:2.
  if (o.size() <= 16) {
    Object out;
    out.reserve(o.size());
    for (Member& m : o) {
      auto it = std::find_if(out.begin(), out.end(), [&](const Member& x) { return x.key == m.key; });
      if (it == out.end()) out.push_back(std::move(m));
      else it->value = std::move(m.value);
    }
    o = std::move(out);
    return;
  }
  // This pass just detects repeats, so an object without them is left untouched. Its keys are
  // views into o, which stays unchanged while they are in use.
  std::unordered_map<std::string_view, std::size_t> first;
  first.reserve(o.size());
  bool repeated = false;
  for (std::size_t i = 0; i < o.size(); ++i) repeated |= !first.emplace(o[i].key, i).second;
  if (!repeated) return;
  Object out;
  // This map owns its keys, because the members' own strings are moved away during the loop.
  std::unordered_map<std::string, std::size_t> place;
  for (Member& m : o) {
    // out.size() is the index the member will have if its key is new; otherwise the stored index
    // leads to the first place.
    auto [it, fresh] = place.emplace(m.key, out.size());
    if (fresh) out.push_back(std::move(m));
    else out[it->second].value = std::move(m.value);
  }
  o = std::move(out);
}

void merge_repeated_keys_within(Value& v) {
  if (Array* a = v.as_array()) {
    for (Value& item : *a) merge_repeated_keys_within(item);
  } else if (Object* o = v.as_object()) {
    for (Member& m : *o) merge_repeated_keys_within(m.value);
    merge_repeated_keys(*o);
  }
}

}  // namespace mk::json
