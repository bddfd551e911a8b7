#include "json/value.h"

#include <cmath>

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
    out += std::isfinite(x) ? num::float_repr(x) : "null";
  }
}

bool Number::operator==(const Number& other) const {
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
  if (o == nullptr) return;
  if (Member* m = find_by(*o, &Member::key, key))
    m->value = std::move(v);
  else
    o->push_back(Member{std::move(key), std::move(v)});
}

bool Value::operator==(const Value& other) const { return v_ == other.v_; }

}  // namespace mk::json
