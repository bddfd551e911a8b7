/*
 * Lays the tokens of an asked question over those of a documented one and, when they fit, reads
 * the asked question's own values out of the slots. A first pass goes through the positions: a
 * token without a slot must equal the documented one, while a slot's token needs the same kind
 * and, for a list with element slots, unchanged other elements. A second pass goes through the
 * documented inputs in their order, taking over fixed values and turning slot tokens into input
 * values. A misfit or an unreadable value in either pass gives nullopt, so a partial set of inputs
 * does not come out.
 */
#include "documented/documented_match.h"

#include <cmath>

#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "units/unit.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Just under 2^53 (about 9.007e15), up to which a double holds each whole number exactly, so a
// value within the limit converts to int64 without rounding or overflow.
constexpr double kMaxExactInteger = 9e15;

std::string without_white_space(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t from = i;
    if (!text::is_white_space(text::next_code_point(s, i))) out.append(s.substr(from, i - from));
  }
  return out;
}

// The slots standing at each position.
std::vector<std::vector<const Slot*>> slots_by_position(const DocumentedQuestion& dq) {
  // The pointers lead into dq and hold only while it lives unchanged. A slot placed past the last
  // token is left out here; match_documented_question refuses it when it reads the inputs.
  std::vector<std::vector<const Slot*>> at(dq.tokens.size());
  for (const DocumentedInput& in : dq.inputs)
    if (const Slotted* s = in.slotted(); s && s->position < at.size()) at[s->position].push_back(&s->slot);
  return at;
}

// The unnamed elements of a written list must stay as documented; the named ones may change.
bool list_elements_fit(const Token& d, const Token& q, const std::vector<const Slot*>& slots) {
  auto l1 = read_list_value(d.text), l2 = read_list_value(q.text);
  if (!l1 || !l2) return false;
  const json::Array& a = *l1->as_array();
  const json::Array& b = *l2->as_array();
  if (a.size() != b.size()) return false;
  for (std::size_t j = 0; j < b.size(); ++j) {
    if (!b[j].is_number()) return false;
    // With only element 1 named, documented [10, 20, 30] fits [10, 25, 30] but not [10, 25, 31],
    // since no slot would carry the changed last element.
    bool named = false;
    for (const Slot* s : slots)
      if (auto* e = std::get_if<slot::ListElement>(s); e && e->index == j) named = true;
    if (!named && !lists_agree(a[j], b[j])) return false;
  }
  return true;
}

bool tokens_fit(const DocumentedQuestion& dq, std::size_t i, const Token& d, const Token& q) {
  bool same;
  if ((i < dq.unit_mask.size() && dq.unit_mask[i]) || is_symbol_like(d) || is_symbol_like(q)) same = d.text == q.text;
  else same = d.kind == q.kind && d.lower == q.lower;
  if (same) return true;
  // Lists may still differ in spacing, so "[1,2]" fits "[1, 2]".
  return d.kind == TokenKind::List && q.kind == TokenKind::List &&
         without_white_space(d.lower) == without_white_space(q.lower);
}

std::optional<InputValue> integral_or_float(double x, bool integer) {
  if (!std::isfinite(x)) return std::nullopt;
  if (!integer) return InputValue::real(x);
  // For an integer slot 4.0 becomes 4, while 4.5 is refused rather than rounded.
  if (x != std::trunc(x) || std::fabs(x) > kMaxExactInteger) return std::nullopt;
  return InputValue::integer(static_cast<std::int64_t>(x));
}

std::string with_unit_text(std::string_view written, const slot::WithUnit& s) {
  std::string signed_text;
  if (s.negate) {
    while (!written.empty() && written.front() == '+') written.remove_prefix(1);
    signed_text += '-';
  }
  signed_text += written;
  // Negating "-5" has made "--5", which ends as "5"; "+5" has lost its plus and ends as "-5".
  std::string t;  // without any "--"
  for (std::size_t i = 0; i < signed_text.size();) {
    if (signed_text.compare(i, 2, "--") == 0) {
      i += 2;
    } else {
      t += signed_text[i++];
    }
  }
  if (!s.unit.empty()) {
    t += ' ';
    t += s.unit;
  }
  return t;
}

std::optional<InputValue> read_slot(const Slot& slot, const Token& q, const Token& d) {
  const double x = q.number;
  return std::visit(
      [&](const auto& s) -> std::optional<InputValue> {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, slot::Plain>) {
          return integral_or_float(x, s.integer);
        } else if constexpr (std::is_same_v<S, slot::Percent>) {
          return InputValue::real(x / 100.0);
        } else if constexpr (std::is_same_v<S, slot::WithUnit>) {
          return InputValue::text(with_unit_text(q.text, s));
        } else if constexpr (std::is_same_v<S, slot::Converted>) {
          auto unit = parse_unit(s.unit);
          if (!unit.ok()) return std::nullopt;
          // The same sum by which number_for_number in read_form.cpp recognised the slot, so the
          // two must change together.
          return InputValue::real(x * unit->scale + unit->offset);
        } else if constexpr (std::is_same_v<S, slot::ListElement>) {
          auto list = read_list_value(q.text);
          if (!list || s.index >= list->as_array()->size()) return std::nullopt;
          auto v = finite_number((*list->as_array())[s.index]);
          if (!v) return std::nullopt;
          return integral_or_float(*v, s.integer);
        } else {
          auto l = read_list_value(q.text), m = read_list_value(d.text);
          // A changed list may differ in length, but its nesting depth must stay that of the
          // documented one.
          if (!l || !m || list_depth(*l) != list_depth(*m)) return std::nullopt;
          if constexpr (std::is_same_v<S, slot::ListArray>) {
            return InputValue::json(std::move(*l));
          } else {
            std::string_view t = text::trim(q.text);
            // Keeps size() - 2 below from wrapping round. A slot documented without brackets gets
            // the inside alone: "[1, 2]" is read back as "1, 2".
            if (t.size() < 2) return std::nullopt;
            const std::string_view inner = t.substr(1, t.size() - 2);
            return InputValue::text(s.bracketed ? in_brackets(inner) : std::string(inner));
          }
        }
      },
      slot);
}

}  // namespace

bool is_symbol_like(const Token& t) {
  if (t.kind != TokenKind::Word || is_stop_word(t.lower)) return false;
  // Counts code points, not bytes, so a non-ASCII letter does not make a short word look long.
  // "Load" has four and its one capital comes first, so it is no symbol.
  std::size_t i = 0, n = 0;
  bool upper_after_first = false;
  while (i < t.text.size()) {
    const char32_t c = text::next_code_point(t.text, i);
    if (n > 0 && text::is_uppercase(c)) upper_after_first = true;
    ++n;
  }
  return n <= 2 || upper_after_first;
}

json::Value input_value_to_json(const InputValue& value) {
  switch (value.kind()) {
    case InputValue::Kind::Int: return json::Value::integer(*value.as_int());
    case InputValue::Kind::Float: {
      const double x = *value.as_float();
      // JSON has no way to write infinity or NaN.
      return std::isfinite(x) ? json::Value::real(x) : json::Value::null();
    }
    case InputValue::Kind::Text: return json::Value::string(*value.as_text());
    case InputValue::Kind::Json: return *value.as_json();
  }
  return json::Value::null();
}

std::optional<MatchedInputs> match_documented_question(const DocumentedQuestion& dq,
                                                       const std::vector<Token>& tokens) {
  if (tokens.size() != dq.tokens.size()) return std::nullopt;
  const auto slots = slots_by_position(dq);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& d = dq.tokens[i];
    const Token& q = tokens[i];
    // The text of a slot's token is free to differ; whether it holds a usable value is settled by
    // read_slot in the second pass.
    if (!slots[i].empty()) {
      if (d.kind != q.kind) return std::nullopt;
      bool elements = false;
      for (const Slot* s : slots[i]) elements = elements || std::holds_alternative<slot::ListElement>(*s);
      if (elements && !list_elements_fit(d, q, slots[i])) return std::nullopt;
      continue;
    }
    if (!tokens_fit(dq, i, d, q)) return std::nullopt;
  }
  MatchedInputs out;
  out.reserve(dq.inputs.size());
  for (const DocumentedInput& in : dq.inputs) {
    if (const json::Value* fixed = in.fixed()) {
      out.emplace_back(in.name, input_from_json(*fixed));
      continue;
    }
    // The source is either a fixed value or a slot, so past the check above the pointer cannot be
    // null.
    const Slotted& s = *in.slotted();
    if (s.position >= tokens.size()) return std::nullopt;
    auto v = read_slot(s.slot, tokens[s.position], dq.tokens[s.position]);
    if (!v) return std::nullopt;
    out.emplace_back(in.name, std::move(*v));
  }
  return out;
}

}  // namespace mk::ask
