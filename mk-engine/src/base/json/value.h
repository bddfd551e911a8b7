#pragma once
// The engine's JSON values: objects keep their keys in insertion order, and a number keeps
// the form it came in (its decimal text when parsed, or the integer or double it was made from)
// until it is read as a 64-bit integer or a double.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mk::json {

class Value;
struct Member;
using Array = std::vector<Value>;
using Object = std::vector<Member>;

class Number {
 public:
  static Number from_text(std::string text) { return Number(std::move(text)); }
  static Number from_int(std::int64_t n) { return Number(n); }
  static Number from_double(double x) { return Number(x); }

  // The value when the number is a whole number within range (a text of digits only, or an integer).
  std::optional<std::int64_t> as_i64() const;
  std::optional<std::uint64_t> as_u64() const;
  // The nearest double (possibly infinite); none for a text that is not a decimal number.
  std::optional<double> as_f64() const;
  // The decimal text of a parsed number; empty for one made from an integer or a double.
  const std::string* text() const { return std::get_if<std::string>(&v_); }

  void write(std::string& out) const;  // a non-finite double writes null
  bool operator==(const Number& other) const;

 private:
  explicit Number(std::string t) : v_(std::move(t)) {}
  explicit Number(std::int64_t n) : v_(n) {}
  explicit Number(double x) : v_(x) {}
  std::variant<std::string, std::int64_t, double> v_;
};

class Value {
 public:
  enum class Type : std::uint8_t { Null, Bool, Number, String, Array, Object };

  Value() = default;
  // The factories are defined after Member, which must be complete where a Value is made.
  static Value null();
  static Value boolean(bool b);
  static Value number(Number n);
  static Value integer(std::int64_t n);
  static Value real(double x);
  static Value string(std::string s);
  static Value array();
  static Value array(Array a);
  static Value object();
  static Value object(Object o);

  Type type() const { return static_cast<Type>(v_.index()); }
  bool is_null() const { return type() == Type::Null; }
  bool is_bool() const { return type() == Type::Bool; }
  bool is_number() const { return type() == Type::Number; }
  bool is_string() const { return type() == Type::String; }
  bool is_array() const { return type() == Type::Array; }
  bool is_object() const { return type() == Type::Object; }

  // Each gives nullptr when the value is of another type.
  const bool* as_bool() const { return std::get_if<bool>(&v_); }
  const Number* as_number() const { return std::get_if<Number>(&v_); }
  const std::string* as_string() const { return std::get_if<std::string>(&v_); }
  const Array* as_array() const { return std::get_if<Array>(&v_); }
  Array* as_array() { return std::get_if<Array>(&v_); }
  const Object* as_object() const { return std::get_if<Object>(&v_); }
  Object* as_object() { return std::get_if<Object>(&v_); }

  // The member of an object with this key; nullptr when absent or not an object.
  const Value* find(std::string_view key) const;
  // Sets a member of an object: a key already present keeps its place and takes the new value.
  void set(std::string key, Value v);

  bool operator==(const Value& other) const;

 private:
  struct Tag {};
  template <class T>
  Value(Tag, T&& x) : v_(std::forward<T>(x)) {}
  std::variant<std::monostate, bool, Number, std::string, Array, Object> v_;
};

// A number whose double is finite; none for anything else.
std::optional<double> finite_number(const Value& v);

// An object's members with each key written more than once kept once, at its first place with
// its last value: how the reader reads an object unless asked for every member as written.
void merge_repeated_keys(Object& o);
// The same for every object within v, nested ones included.
void merge_repeated_keys_within(Value& v);

struct Member {
  std::string key;
  Value value;
  bool operator==(const Member& other) const = default;
};

inline Value Value::null() { return Value(); }
inline Value Value::boolean(bool b) { return Value(Tag{}, b); }
inline Value Value::number(Number n) { return Value(Tag{}, std::move(n)); }
inline Value Value::integer(std::int64_t n) { return number(Number::from_int(n)); }
inline Value Value::real(double x) { return number(Number::from_double(x)); }
inline Value Value::string(std::string s) { return Value(Tag{}, std::move(s)); }
inline Value Value::array() { return Value(Tag{}, Array()); }
inline Value Value::array(Array a) { return Value(Tag{}, std::move(a)); }
inline Value Value::object() { return Value(Tag{}, Object()); }
inline Value Value::object(Object o) { return Value(Tag{}, std::move(o)); }

}  // namespace mk::json
