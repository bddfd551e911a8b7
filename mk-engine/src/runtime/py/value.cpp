/*
 * Builds values that keep their data on the heap, decides their truth, and names kinds and errors.
 * Each new_ function allocates the payload and passes it to Value::adopt with its kind; the two
 * must match, because later code picks the payload type by kind. Integers go through
 * bigint_to_value, which keeps the small ones out of the heap, and value_truth depends on that.
 * The last part formats a PyError for diagnostics.
 */
#include "py/value.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <ostream>

#include "pympf/mpf.h"
#include "pysym/symbolic_values.h"

namespace py {

// s must not be null, since its length is measured here.
Value::Value(const char* s) : Value(std::string_view(s)) {}
Value::Value(std::string_view s) : kind_(Kind::Str) { u_.p = StrData::make(s); }

StrData* StrData::make(std::string_view utf8) {
  // One allocation holds the header and, straight after it, the bytes. No terminating zero is
  // written, so the text has to be read by its length.
  void* memory = ::operator new(sizeof(StrData) + utf8.size());
  auto* data = new (memory) StrData(utf8.size());
  // An empty view may have a null data pointer, which memcpy must not be given even for zero
  // bytes.
  if (!utf8.empty()) std::memcpy(reinterpret_cast<char*>(data + 1), utf8.data(), utf8.size());
  return data;
}

// Thrown as a C++ exception instead of returned as a PyError, so it does not travel through Result
// like an error of the running script.
void BorrowState::borrow_conflict() { throw RuntimeDefect(); }

Value new_str(std::string_view utf8) { return Value::adopt(Kind::Str, StrData::make(utf8)); }
Value new_tuple(std::vector<Value> items) {
  return Value::adopt(Kind::Tuple, new TupleData(std::move(items)));
}
Value new_list(std::vector<Value> items) {
  return Value::adopt(Kind::List, new ListData(std::move(items)));
}
Value new_dict(std::vector<DictItem> pairs) {
  return Value::adopt(Kind::Dict, new DictData(std::move(pairs)));
}
// Passes the items on as they come; duplicates are not looked for here.
Value new_set(std::vector<Value> items) {
  return Value::adopt(Kind::Set, new SetData(std::move(items)));
}
Value new_float_list(std::span<const double> xs) {
  std::vector<Value> items;
  items.reserve(xs.size());
  for (double x : xs) items.emplace_back(x);
  return new_list(std::move(items));
}
Value new_function(Callable call) {
  return Value::adopt(Kind::Function, new FunctionData(std::move(call)));
}
Value new_fraction(mpq_class q) {
  // Brings 2/4 to 1/2 and moves the sign to the numerator, which the text functions and
  // comparisons with 1 depend on. The denominator must not be zero.
  q.canonicalize();
  return Value::adopt(Kind::Fraction, new FractionData(std::move(q)));
}

// Whatever fits a signed long becomes an Int, so a number has one representation: with a 64-bit
// long, 2**63 - 1 is an Int and 2**63 a BigInt.
Value bigint_to_value(const mpz_class& n) {
  if (mpz_fits_slong_p(n.get_mpz_t())) return Value(int64_t(mpz_get_si(n.get_mpz_t())));
  return Value::adopt(Kind::BigInt, new BigIntData(n));
}
// The same choice for a temporary, whose digits are moved instead of copied.
Value bigint_to_value(mpz_class&& n) {
  if (mpz_fits_slong_p(n.get_mpz_t())) return Value(int64_t(mpz_get_si(n.get_mpz_t())));
  return Value::adopt(Kind::BigInt, new BigIntData(std::move(n)));
}

template <class Data>
static bool container_empty(Data& d) {
  // The borrow lasts until the answer has been computed and ends on return.
  ReadBorrow<Data> r(d);
  return r.items().empty();
}

bool value_truth(const Value& v) {
  switch (v.kind()) {
    case Kind::None: return false;
    case Kind::Bool: return v.as_bool();
    case Kind::Int: return v.as_int() != 0;
    // Zero always fits an Int, so bigint_to_value never makes a BigInt of it.
    case Kind::BigInt: return true;
    // Both zeros are false; nan differs from 0.0 and so is true.
    case Kind::Float: return v.as_float() != 0.0;
    case Kind::Complex: return v.re() != 0.0 || v.im() != 0.0;
    case Kind::Fraction: return sgn(v.fraction()) != 0;
    case Kind::Str: return !v.str().empty();
    case Kind::List: return !container_empty(v.list());
    case Kind::Tuple: return !v.tuple().empty();
    case Kind::Dict: return !container_empty(v.dict());
    case Kind::Set: return !container_empty(v.set());
    case Kind::Sym: return !expr_is_rational_zero(sym_expr(v));
    // A polynomial with irrational coefficients has no rational ones but is not zero.
    case Kind::Poly: return !poly_of(v).coeffs.empty() || poly_of(v).irrational.has_value();
    // mpfr_zero_p holds for zeros of either sign but not for nan, which matches the Float case.
    case Kind::Mpf: return !mpfr_zero_p(mpf_of(v));
    case Kind::Function:
    case Kind::Pattern:
    case Kind::Match:
    case Kind::End: return true;
  }
  return true;
}

// Int and BigInt share one name, so the split in storage does not show in messages.
const char* type_name(Kind k) {
  switch (k) {
    case Kind::None: return "NoneType";
    case Kind::Bool: return "bool";
    case Kind::Int:
    case Kind::BigInt: return "int";
    case Kind::Float: return "float";
    case Kind::Complex: return "complex";
    case Kind::Fraction: return "Fraction";
    case Kind::Str: return "str";
    case Kind::List: return "list";
    case Kind::Tuple: return "tuple";
    case Kind::Dict: return "dict";
    case Kind::Set: return "set";
    case Kind::Function: return "function";
    case Kind::Pattern: return "re.Pattern";
    case Kind::Match: return "re.Match";
    case Kind::Sym: return "Expr";
    case Kind::Poly: return "Poly";
    case Kind::Mpf: return "mpf";
    case Kind::End: return "end";
  }
  return "object";
}

const char* error_kind_name(ErrorKind k) {
  switch (k) {
    case ErrorKind::Value: return "Value";
    case ErrorKind::ZeroDivision: return "ZeroDivision";
    case ErrorKind::Overflow: return "Overflow";
    case ErrorKind::Type: return "Type";
    case ErrorKind::Key: return "Key";
    case ErrorKind::Index: return "Index";
    case ErrorKind::Unsupported: return "Unsupported";
    case ErrorKind::Other: return "Other";
  }
  return "Other";
}

// For these three kinds the debug text is the bare name, and a message, if set, is left out.
static bool has_message(ErrorKind k) {
  return k != ErrorKind::ZeroDivision && k != ErrorKind::Overflow && k != ErrorKind::Index;
}

// The message in double quotes with backslash escapes.
static std::string debug_quoted(std::string_view s) {
  std::string out = "\"";
  // Read as unsigned so that bytes of multi-byte UTF-8 characters, 0x80 and up, are copied
  // unchanged; as negative chars they would pass the test for control characters.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\0': out += "\\0"; break;
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[12];
          std::snprintf(buf, sizeof buf, "\\u{%x}", unsigned(c));
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  out += '"';
  return out;
}

// The kind's name, then the quoted message between open and close for a kind that has one.
static std::string debug_text_between(const PyError& e, std::string_view open, std::string_view close) {
  std::string out = error_kind_name(e.kind);
  if (has_message(e.kind)) {
    out += open;
    out += debug_quoted(e.message);
    out += close;
  }
  return out;
}

// A Value error with the message x gives Value("x"); a ZeroDivision gives just its name.
std::string PyError::debug_text() const { return debug_text_between(*this, "(", ")"); }

// The same parts with the message on an indented line of its own, followed by a comma.
std::string PyError::debug_text_multiline() const { return debug_text_between(*this, "(\n    ", ",\n)"); }

}  // namespace py

namespace py {
std::ostream& operator<<(std::ostream& out, const PyError& e) { return out << e.debug_text(); }
}  // namespace py
