/*
 * Turns values into text by appending to a string the caller owns. append_repr chooses by kind and
 * calls itself for the contents of containers; append_str treats only texts and fractions
 * differently and leaves other kinds to append_repr. Elements inside a container are therefore
 * written as repr even when str was asked for, so a text in a list keeps its quotes. The value_
 * functions and the stream operator wrap these two.
 */
#include "py/text.h"

#include <cmath>
#include <cstring>
#include <ostream>

#include "json/repr.h"
#include "num/number_text.h"
#include "pympf/mpf.h"
#include "pyre/regex_values.h"
#include "pysym/symbolic_values.h"
#include "text/utf8.h"

namespace py {

using mk::json::append_str_repr;

namespace {

// Brackets are left to the caller, as is the extra comma of a one-element tuple.
void append_joined(std::string& out, std::span<const Value> items) {
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ", ";
    append_repr(out, items[i]);
  }
}

// A repr has no way to report an error, so an integer beyond the digit limit is shown by its size
// in bits; bigint_text returns an error for the same number.
void append_bigint_repr(std::string& out, const mpz_class& n) {
  if (auto text = num::bigint_decimal_text(n)) {
    out += *text;
  } else {
    out += "<int of ";
    out += std::to_string(mpz_sizeinbase(n.get_mpz_t(), 2));
    out += " bits>";
  }
}

void append_complex_repr(std::string& out, double re, double im) {
  std::string im_text = complex_part_text(im);
  // The real part is left out only for positive zero: 0+2j is "2j", while a real part of -0.0
  // gives "(-0+2j)".
  if (re == 0.0 && !std::signbit(re)) {
    out += im_text;
    out += 'j';
    return;
  }
  out += '(';
  out += complex_part_text(re);
  // A negative part brings its own sign; others, nan included, need the plus.
  if (im_text[0] != '-') out += '+';
  out += im_text;
  out += "j)";
}

void append_match_repr(std::string& out, const MatchData& m) {
  std::string_view subject = m.subject.str();
  size_t start = 0, end = 0;
  // The spans are byte offsets, while the printed span counts characters: a match of "1" in "é1"
  // covers bytes 2 to 3 and prints (1, 2).
  if (m.spans[0]) std::tie(start, end) = *m.spans[0];
  out += "<re.Match object; span=(";
  out += num::int_repr(int64_t(mk::text::count_chars(subject.substr(0, start))));
  out += ", ";
  out += num::int_repr(int64_t(mk::text::count_chars(subject.substr(0, end))));
  out += "), match=";
  append_str_repr(out, subject.substr(start, end - start));
  out += '>';
}

}  // namespace

Result<std::string> bigint_text(const mpz_class& n) {
  if (auto text = num::bigint_decimal_text(n)) return std::move(*text);
  return value_error("Exceeds the limit (" + std::to_string(num::kIntMaxStrDigits) +
                     " digits) for integer string conversion; use "
                     "sys.set_int_max_str_digits() to increase the limit");
}

std::string complex_part_text(double x) {
  std::string t = num::float_repr(x);
  // "3.0" becomes "3" and "2.5" stays. The size test also keeps the offset t.size() - 2 from
  // wrapping round on a short text.
  if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0) t.resize(t.size() - 2);
  return t;
}

std::string text_of_str(const Value& v) { return v.is_str() ? std::string(v.str()) : std::string(); }

void append_repr(std::string& out, const Value& v) {
  switch (v.kind()) {
    case Kind::None: out += "None"; return;
    case Kind::Bool: out += v.as_bool() ? "True" : "False"; return;
    case Kind::Int: out += num::int_repr(v.as_int()); return;
    case Kind::BigInt: append_bigint_repr(out, v.bigint()); return;
    case Kind::Float: out += num::float_repr(v.as_float()); return;
    case Kind::Complex: append_complex_repr(out, v.re(), v.im()); return;
    case Kind::Fraction:
      out += "Fraction(";
      out += v.fraction().get_num().get_str();
      out += ", ";
      out += v.fraction().get_den().get_str();
      out += ')';
      return;
    case Kind::Str: append_str_repr(out, v.str()); return;
    case Kind::List: {
      std::vector<Value> items;
      {
        // Copies the elements so that the borrow ends before they are formatted.
        ReadBorrow r(v.list());
        items = r.items();
      }
      out += '[';
      append_joined(out, items);
      out += ']';
      return;
    }
    case Kind::Tuple:
      out += '(';
      append_joined(out, v.tuple());
      // The comma tells a one-element tuple, (1,), from a value in parentheses.
      if (v.tuple().size() == 1) out += ',';
      out += ')';
      return;
    case Kind::Dict: {
      // No copy is made here: the read borrow lasts for the whole loop, so nothing called from it
      // may write to this dict.
      ReadBorrow r(v.dict());
      out += '{';
      bool first = true;
      for (const auto& [key, value] : r.items()) {
        if (!first) out += ", ";
        first = false;
        append_repr(out, key);
        out += ": ";
        append_repr(out, value);
      }
      out += '}';
      return;
    }
    case Kind::Set: {
      std::vector<Value> items;
      {
        ReadBorrow r(v.set());
        items = r.items();
      }
      // Empty braces are already the text of an empty dict.
      if (items.empty()) {
        out += "set()";
        return;
      }
      out += '{';
      append_joined(out, items);
      out += '}';
      return;
    }
    case Kind::Function: out += "<function>"; return;
    case Kind::Pattern:
      out += "re.compile(";
      append_str_repr(out, v.payload<PatternData>().source);
      out += ')';
      return;
    case Kind::Match: append_match_repr(out, v.payload<MatchData>()); return;
    case Kind::Sym: out += format_expr(sym_expr(v)); return;
    case Kind::Poly: {
      const Poly& p = poly_of(v);
      out += "Poly(";
      out += format_expr(poly_as_expr(p));
      out += ", ";
      out += p.generator;
      out += ", domain='QQ')";
      return;
    }
    case Kind::Mpf:
      out += "mpf('";
      // Goes through a double, so digits beyond double precision are not shown.
      out += num::float_repr(mpf_to_f64(mpf_of(v)));
      out += "')";
      return;
    case Kind::End: out += "<end>"; return;
  }
}

// A fraction reads 3/4 here and Fraction(3, 4) as repr; with denominator 1 only the numerator is
// written. That test relies on the fraction being in lowest terms.
void append_str(std::string& out, const Value& v) {
  if (v.is_str()) {
    out += v.str();
  } else if (v.is_fraction()) {
    out += v.fraction().get_num().get_str();
    if (v.fraction().get_den() != 1) {
      out += '/';
      out += v.fraction().get_den().get_str();
    }
  } else {
    append_repr(out, v);
  }
}

std::string value_repr(const Value& v) {
  std::string out;
  append_repr(out, v);
  return out;
}

std::ostream& operator<<(std::ostream& out, const Value& v) { return out << value_repr(v); }

std::string value_str(const Value& v) {
  if (v.is_str()) return std::string(v.str());
  std::string out;
  append_str(out, v);
  return out;
}

}  // namespace py
