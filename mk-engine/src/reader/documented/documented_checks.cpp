/*
 * Tests the slots of a documented question, the places where its inputs are read from its tokens,
 * against a list of checks that each give a question and its inputs. A check counts when its
 * question differs from the documented one in exactly one token and a slot sits there. The inputs
 * that changed must then be those of the slots at that token, and the value read back through
 * match_documented_question must agree with the one the check states. apply_checks gathers these
 * verdicts and removes slots in place, with values_agree deciding both which inputs changed and
 * whether the value read is right.
 */
#include "documented/documented_checks.h"

#include <algorithm>
#include <cmath>

#include "documented/documented_match.h"
#include "engine/solver.h"
#include "tokens/text_readers.h"
#include "tokens/token.h"
#include "util/find.h"

namespace mk::ask {
namespace {

// Used for input values; numbers inside texts are compared more strictly, with 1e-9.
constexpr double kStatedTolerance = 1e-6;

const json::Value* member(const json::Object& object, std::string_view key) {
  const json::Member* m = find_by(object, &json::Member::key, key);
  return m != nullptr ? &m->value : nullptr;
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Empty unless the value is an object with a finite number under "si".
std::optional<double> si_number(const json::Value& v) {
  const json::Value* si = v.find("si");
  return si && v.is_object() ? finite_number(*si) : std::nullopt;
}

// The value must be a number: as_number() is dereferenced without a test.
double number_or_nan(const json::Value& v) {
  auto x = v.as_number()->as_f64();
  return x ? *x : std::nan("");
}

// The text is tried as it stands first, then once more through in_brackets, for a list written
// without its brackets.
std::optional<json::Value> text_as_list(const std::string& s) {
  if (auto list = read_list_value(s)) return list;
  return read_list_value(in_brackets(s));
}

// Numbers agree by value and other tokens by their lower-case text. Units are not converted, so "1
// m" and "1000 mm" differ.
bool texts_agree_by_tokens(const std::string& a, const std::string& b) {
  const auto ta = tokenize(a), tb = tokenize(b);
  if (ta.size() != tb.size()) return false;
  for (std::size_t i = 0; i < ta.size(); ++i) {
    if (ta[i].kind == TokenKind::Number && tb[i].kind == TokenKind::Number) {
      if (!numbers_agree(ta[i].number, tb[i].number, 1e-9)) return false;
    } else if (ta[i].lower != tb[i].lower) {
      return false;
    }
  }
  return true;
}

// An input that only one side has counts as changed: {a: 1, b: 2} against {a: 1, c: 3} gives b and
// c.
std::vector<std::string> changed_inputs(const json::Object& form, const json::Object& check, bool relation) {
  std::vector<std::string> out;
  for (const json::Member& m : form) {
    const json::Value* other = member(check, m.key);
    if (!other || !values_agree(m.value, *other, relation)) out.push_back(m.key);
  }
  for (const json::Member& m : check)
    if (!member(form, m.key)) out.push_back(m.key);
  return out;
}

// The value a slot reads from the check's own question, as the check would state it.
std::optional<json::Value> value_read_back(const SlotEntry& entry, const std::vector<Token>& check_tokens,
                                           const std::string& key, const Relation* relation,
                                           const Model& model) {
  // A documented question made of the check's own tokens with this slot as its single input.
  // Matching it against those same tokens yields what the slot reads there.
  DocumentedQuestion probe{check_tokens, std::vector<bool>(check_tokens.size(), false), std::string(outcome_text(Outcome::Solved)), key,
                           {DocumentedInput{entry.name, entry.slotted}}, std::nullopt};
  auto matched = match_documented_question(probe, check_tokens);
  if (!matched || matched->empty()) return std::nullopt;
  const InputValue& value = matched->front().second;
  // Without a relation the value is compared as read; for a relation it is first brought to the
  // {"si": x} form in which its inputs are compared.
  if (!relation) return input_value_to_json(value);
  const RelationSymbol* symbol = find_symbol(relation->symbols, entry.name);
  if (!symbol) return std::nullopt;
  const Kind* kind = find_kind(model, symbol->kind);
  if (!kind || !value.as_text()) return std::nullopt;
  const auto tokens = tokenize(*value.as_text());
  if (tokens.empty() || tokens[0].kind != TokenKind::Number) return std::nullopt;
  double x = tokens[0].number;
  // A number without a unit is kept as it is written.
  if (auto u = read_unit_after(tokens, 0)) x = value_in_si(*kind, x, u->unit);
  json::Value si = json::Value::object();
  si.set("si", json::Value::real(x));
  return si;
}

}  // namespace

// For a relation only the "si" numbers count, and a side without one never agrees. Otherwise
// numbers, texts and lists are compared by content, so a list may agree with a text that spells
// it.
bool values_agree(const json::Value& a, const json::Value& b, bool relation) {
  if (relation) {
    auto x = si_number(a), y = si_number(b);
    return x && y && numbers_agree(*x, *y, kStatedTolerance);
  }
  if (a.is_number() && b.is_number()) return numbers_agree(number_or_nan(a), number_or_nan(b), kStatedTolerance);
  if (a.is_string() && b.is_string()) {
    auto la = text_as_list(*a.as_string()), lb = text_as_list(*b.as_string());
    // Two texts are compared as lists only when both read as one; otherwise their tokens decide.
    if (la && lb) return values_agree(*la, *lb, false);
    return texts_agree_by_tokens(*a.as_string(), *b.as_string());
  }
  if (a.is_string() && b.is_array()) {
    auto la = text_as_list(*a.as_string());
    return la && values_agree(*la, b, false);
  }
  // Swapped so that the branch above handles it.
  if (a.is_array() && b.is_string()) return values_agree(b, a, false);
  if (a.is_array() && b.is_array()) {
    const json::Array &xa = *a.as_array(), &xb = *b.as_array();
    if (xa.size() != xb.size()) return false;
    for (std::size_t i = 0; i < xa.size(); ++i)
      if (!values_agree(xa[i], xb[i], false)) return false;
    return true;
  }
  return a == b;
}

// `tokens` must be the documented question trimmed as the checks are here, since tokens and slot
// positions are compared by index.
void apply_checks(SlotMap& slots, const json::Array& checks, const json::Object& form_inputs,
                  const std::vector<Token>& tokens, const std::string& key, const Relation* relation,
                  const Model& model) {
  std::vector<std::string> confirmed, refuted;
  const std::size_t count = std::min(checks.size(), kMaxChecks);
  for (std::size_t c = 0; c < count; ++c) {
    const json::Value* q = checks[c].find("q");
    const json::Value* inputs = checks[c].find("inputs");
    if (!q || !q->is_string() || !inputs || !inputs->is_object()) continue;
    const auto all = tokenize(*q->as_string());
    const auto [start, end] = trim_question(all);
    const std::vector<Token> check_tokens(all.begin() + start, all.begin() + end);
    if (check_tokens.size() != tokens.size()) continue;
    std::size_t differing = 0, d = 0;
    // d ends as the last differing position, which is the only one once `differing` is known to be
    // 1.
    for (std::size_t i = 0; i < tokens.size(); ++i)
      if (check_tokens[i].text != tokens[i].text) ++differing, d = i;
    if (differing != 1) continue;
    std::vector<const SlotEntry*> at_d;
    for (const SlotEntry& s : slots)
      if (s.slotted.position == d) at_d.push_back(&s);
    if (at_d.empty()) continue;
    const json::Object& check_inputs = *inputs->as_object();
    const auto changed = changed_inputs(form_inputs, check_inputs, relation != nullptr);
    // One changed token has to explain each changed input: if two inputs changed and one slot sits
    // there, the check refutes that slot.
    bool holds = at_d.size() == changed.size();
    for (std::size_t k = 0; holds && k < at_d.size(); ++k) {
      const SlotEntry& s = *at_d[k];
      const json::Value* stated = member(check_inputs, s.name);
      auto read = contains(changed, s.name) ? value_read_back(s, check_tokens, key, relation, model) : std::nullopt;
      holds = read && stated && values_agree(*read, *stated, relation != nullptr);
    }
    // Slots that share the token are confirmed or refuted together.
    for (const SlotEntry* s : at_d) (holds ? confirmed : refuted).push_back(s->name);
  }
  // A slot stays only with at least one confirmation and no refutation. One that no check reached
  // is removed too, so an empty list of checks clears them all.
  std::erase_if(slots, [&](const SlotEntry& s) { return !contains(confirmed, s.name) || contains(refuted, s.name); });
}

}  // namespace mk::ask
