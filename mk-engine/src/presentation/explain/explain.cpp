/*
 * Turns template prose into finished text by scanning for "{", parsing what follows and looking
 * the named entry up in the solve's values. fill_explanation drives this: read_placeholder decides
 * whether a brace opens a placeholder, placeholder_text finds its entry, and explain_value_text
 * writes the value, coming back to itself through array_text and object_text for nested ones. A
 * missing piece travels up as nullopt and ends as no text at all. Because of that,
 * without_sentences_naming has to run on the template before filling, while the placeholders it
 * looks for are still there.
 */
#include "explain/explain.h"

#include <cmath>

#include "json/writer.h"
#include "num/number_text.h"
#include "text/ascii.h"
#include "units/unit.h"

namespace mk::explain {

namespace {

using text::is_ascii_digit;

bool is_prefix(std::string_view p) { return p == "in" || p == "out" || p == "val" || p == "unit"; }

bool is_letter(char c) { return text::is_ascii_letter(c) || c == '_'; }

// Letters, digits and underscores, not starting with a digit: "s1_MPa" passes, "1s" and an empty
// name do not.
bool is_name(std::string_view n) {
  if (n.empty() || !is_letter(n[0])) return false;
  for (char c : n)
    if (!is_letter(c) && !is_ascii_digit(c)) return false;
  return true;
}

// A number written with a point or an exponent shows 6 significant digits; an integer shows its
// digits exactly as written. Numbers made in code (not read) count by what they hold.
std::optional<std::string> number_value_text(const json::Number& n) {
  const std::string* text = n.text();
  // An integer is copied from its text, so one with more digits than a double can hold is not
  // rounded; "-0" loses its sign.
  if (text != nullptr && text->find_first_of(".eE") == std::string::npos)
    return *text == "-0" ? std::string("0") : *text;
  if (text == nullptr)
    if (const auto i = n.as_i64()) return num::int_repr(*i);
  const auto x = n.as_f64();
  if (!x) return std::nullopt;
  return num::format_significant(*x, 6);
}

std::optional<double> number_of(const json::Value& v) {
  const json::Number* n = v.as_number();
  return n != nullptr ? n->as_f64() : std::nullopt;
}

std::optional<std::string> complex_value_text(const json::Value& re, const json::Value& im) {
  const auto a = number_of(re), b = number_of(im);
  if (!a || !b) return std::nullopt;
  // Negative zero is not below 0, so its sign bit is tested too. The sign becomes the joining " -
  // " and fabs strips it from the number, so -4 never gives "+ -4".
  const bool negative = *b < 0 || (*b == 0 && std::signbit(*b));
  return num::format_significant(*a, 6) + (negative ? " - " : " + ") +
         num::format_significant(std::fabs(*b), 6) + "i";
}

std::optional<std::string> array_text(const json::Array& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto t = explain_value_text(items[i]);
    if (!t) return std::nullopt;
    if (i > 0) out += ", ";
    out += *t;
  }
  return out + "]";
}

std::optional<std::string> object_text(const json::Value& v, const json::Object& members) {
  const json::Value* re = v.find("re");
  const json::Value* im = v.find("im");
  // Exactly the two members "re" and "im" make a complex number; with a third member the object is
  // written in braces. A part that is not a number gives no text rather than falling back to
  // braces.
  if (members.size() == 2 && re != nullptr && im != nullptr) return complex_value_text(*re, *im);
  std::string out = "{";
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto t = explain_value_text(members[i].value);
    if (!t) return std::nullopt;
    if (i > 0) out += ", ";
    out += members[i].key + ": " + *t;
  }
  return out + "}";
}

// The unit an entry is written with; "1" and an absent unit write nothing.
std::string unit_text(const json::Value& entry) {
  const json::Value* u = entry.find("unit");
  if (u == nullptr || u->is_null()) return {};
  std::string text = u->is_string() ? *u->as_string() : json::to_text(*u);
  return is_unitless(text) ? std::string() : text;
}

const json::Value* entry_in(const json::Value* group, std::string_view name) {
  return group != nullptr && group->is_object() ? group->find(name) : nullptr;
}

// "val" and "unit" search the outputs first, so a name present in both groups means the output.
const json::Value* find_entry(const Placeholder& p, const json::Value* inputs, const json::Value* outputs) {
  if (p.prefix == "in") return entry_in(inputs, p.name);
  if (p.prefix == "out") return entry_in(outputs, p.name);
  const json::Value* e = entry_in(outputs, p.name);
  return e != nullptr ? e : entry_in(inputs, p.name);
}

// A filled placeholder: the value text, and the unit that follows it ("" when none).
struct Filled {
  std::string value;
  std::string unit;
};

std::optional<Filled> placeholder_text(const Placeholder& p, const json::Value* inputs, const json::Value* outputs) {
  const json::Value* entry = find_entry(p, inputs, outputs);
  if (entry == nullptr || !entry->is_object()) return std::nullopt;
  std::string unit = unit_text(*entry);
  // For "unit" the unit itself is the value and the second field stays empty, so fill_explanation
  // appends nothing after it. A unitless entry leaves such a placeholder unfilled.
  if (p.prefix == "unit") {
    if (unit.empty()) return std::nullopt;
    return Filled{std::move(unit), {}};
  }
  const json::Value* value = entry->find("value");
  if (value == nullptr) return std::nullopt;
  auto text = explain_value_text(*value);
  if (!text) return std::nullopt;
  return Filled{std::move(*text), std::move(unit)};
}

// Whether the template already writes `unit` as the next word after a placeholder, as in
// "{out:f} Hz": the filler then leaves it to the template rather than writing it twice.
bool writes_unit(std::string_view rest, std::string_view unit) {
  // The size test comes first so that rest[0] is never read from an empty rest; a blank and the
  // unit together need unit.size() + 1 bytes.
  if (rest.size() <= unit.size() || rest[0] != ' ' || rest.substr(1, unit.size()) != unit) return false;
  if (rest.size() == unit.size() + 1) return true;
  const char next = rest[unit.size() + 1];  // the unit ends here, not "N" of "N/m" or "m" of "mm"
  // Bytes from 0x80 up belong to non-ASCII characters and count as continuing the unit, so "m" is
  // not found in " m²".
  return static_cast<unsigned char>(next) < 0x80 && !is_letter(next) && !is_ascii_digit(next) && next != '/' &&
         next != '*' && next != '^';
}

// The prefix is ignored: the name "L" matches "{in:L}" and "{unit:L}" alike. A brace that opens no
// placeholder is stepped over alone, so one inside or behind it is still seen.
bool names_one_of(std::string_view sentence, const std::vector<std::string>& names) {
  for (std::size_t brace; (brace = sentence.find('{')) != std::string_view::npos;) {
    sentence.remove_prefix(brace + 1);
    const auto p = read_placeholder(sentence);
    if (!p) continue;
    for (const std::string& name : names)
      if (p->name == name) return true;
    sentence.remove_prefix(p->length);
  }
  return false;
}

}  // namespace

// "in:L} long" gives prefix "in", name "L" and length 5. Only the first colon counts, and the text
// before it must be exactly a prefix, so in "{a {in:L}" the outer brace fails and the inner one is
// read on its own turn. The views point into `s`, which must outlive the result.
std::optional<Placeholder> read_placeholder(std::string_view s) {
  const std::size_t colon = s.find(':');
  if (colon == std::string_view::npos || !is_prefix(s.substr(0, colon))) return std::nullopt;
  const std::size_t close = s.find('}', colon + 1);
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view name = s.substr(colon + 1, close - colon - 1);
  if (!is_name(name)) return std::nullopt;
  return Placeholder{s.substr(0, colon), name, close + 1};
}

std::optional<std::string> explain_value_text(const json::Value& v) {
  switch (v.type()) {
    case json::Value::Type::Null: return std::nullopt;
    case json::Value::Type::Bool: return std::string(*v.as_bool() ? "yes" : "no");
    case json::Value::Type::Number: return number_value_text(*v.as_number());
    case json::Value::Type::String: return *v.as_string();
    case json::Value::Type::Array: return array_text(*v.as_array());
    case json::Value::Type::Object: return object_text(v, *v.as_object());
  }
  return std::nullopt;
}

std::optional<std::string> fill_explanation(std::string_view text, const json::Value& values) {
  const json::Value* inputs = values.find("inputs");
  const json::Value* outputs = values.find("outputs");
  std::string out;
  out.reserve(text.size() + 32);
  bool complete = true;
  std::size_t at = 0;
  for (std::size_t brace; (brace = text.find('{', at)) != std::string_view::npos;) {
    out += text.substr(at, brace - at);
    const auto p = read_placeholder(text.substr(brace + 1));
    if (!p) {
      out += '{';
      at = brace + 1;
      continue;
    }
    // Moved past the "}" before filling, because writes_unit looks at the template from here on.
    at = brace + 1 + p->length;
    if (const auto filled = placeholder_text(*p, inputs, outputs)) {
      out += filled->value;
      if (!filled->unit.empty() && !writes_unit(text.substr(at), filled->unit)) out += " " + filled->unit;
    } else {
      complete = false;
    }
  }
  out += text.substr(at);
  if (!complete) return std::nullopt;
  return out;
}

std::string without_sentences_naming(std::string_view text, const std::vector<std::string>& names) {
  if (names.empty()) return std::string(text);
  std::string out;
  while (!text.empty()) {
    // The stop in "2.5" does not split, having no blank after it, while "approx. " does. The blank
    // goes with its sentence, so kept sentences join up as they were; the loop at the end trims
    // what is left over. From "A is {out:A}. L is {in:L}." and the name "L", "A is {out:A}."
    // remains.
    const std::size_t stop = text.find(". ");
    const std::size_t end = stop == std::string_view::npos ? text.size() : stop + 2;
    const std::string_view sentence = text.substr(0, end);
    if (!names_one_of(sentence, names)) out += sentence;
    text.remove_prefix(end);
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace mk::explain
